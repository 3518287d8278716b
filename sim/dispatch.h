#pragma once
// Native calls: the table of natives the simulation knows, the checks every call
// passes, and the helpers handlers use to read arguments and write results.

#include "sim/world.h"

#include <cstdint>
#include <span>
#include <string>

namespace sim {

constexpr int maxArgs = 32;
constexpr int resultSlots = 3;

struct Call {
    std::uint64_t hash = 0;
    std::uint64_t args[maxArgs] = {};
    int argCount = 0;
    std::uint64_t results[resultSlots] = {};
};

using NativeHandler = void (*)(World&, Call&);

// Argument kinds, one letter per argument: 'i' a 32-bit integer or handle, 'f' a
// 32-bit float, 's' a text pointer, 'g' a game string, 'p' an address or 64-bit
// value. A kinds string of "*" means the handler checks the arguments itself.
struct NativeSpec {
    std::uint64_t hash;
    const char* name;
    const char* kinds;
    NativeHandler handler;
};

// Each part of the world lists the natives it implements.
std::span<const NativeSpec> coreNatives();
std::span<const NativeSpec> siteNatives();
std::span<const NativeSpec> promptNatives();
std::span<const NativeSpec> pedNatives();
std::span<const NativeSpec> cashNatives();
std::span<const NativeSpec> hudNatives();

const NativeSpec* findNative(std::uint64_t hash);
// Checks and runs one call; a fault is recorded for anything the game would reject.
void dispatchCall(World& world, Call& call);

void fault(World& world, const std::string& message);
std::string hex(std::uint64_t value);

// Argument readers.
std::int32_t argInt(const Call& call, int index);
float argFloat(const Call& call, int index);
const char* argText(const Call& call, int index);
template <class T> T* argPointer(const Call& call, int index) {
    return reinterpret_cast<T*>(static_cast<std::uintptr_t>(call.args[index]));
}

// Result writers. Like the game, 32-bit results leave junk in the high half.
void resultInt(Call& call, std::int32_t value);
void resultFloat(Call& call, float value);
void resultVec3(Call& call, const Vec3& value);
void resultPointer(Call& call, const void* value);

// Checks that a call's kind letters hold; used by the variadic handlers.
bool checkArgs(World& world, const Call& call, const char* name, const char* kinds);

} // namespace sim
