#pragma once
// Native calls: the table of natives the simulation knows, the checks every call
// passes, and the helpers handlers use to read arguments and write results.

#include "sim/world.h"

#include <cstdint>
#include <span>
#include <string>

namespace sim {

// The most argument slots one call may push.
constexpr int maxArgs = 32;
// The result slots a call can fill (a Vec3 takes three).
constexpr int resultSlots = 3;

// One native call as the hook collects it: hash, pushed slots, results.
struct Call {
    std::uint64_t hash = 0;                  // the native's 64-bit hash
    std::uint64_t args[maxArgs] = {};        // the pushed slots, in order
    int argCount = 0;                        // how many slots were pushed
    std::uint64_t results[resultSlots] = {}; // what nativeCall hands back
};

// Answers one call from the world and writes its results.
using NativeHandler = void (*)(World&, Call&);

// Argument kinds, one letter per argument: 'i' a 32-bit integer, 'f' a 32-bit
// float, 's' a text pointer, 'g' a game string, 'p' an address or 64-bit value;
// a handle by its kind's letter (sim/handles.h): 'C' a character, 'O' an object,
// 'E' either, 'B' a blip, 'P' a prompt, 'R' a prompt group, 'T' a task list. A
// kinds string of "*" means the handler checks the arguments itself.
struct NativeSpec {
    std::uint64_t hash;    // the native's hash
    const char* name;      // its name in the trace and in faults
    const char* kinds;     // the argument kinds, as above
    NativeHandler handler; // what answers it
};

// Each part of the world lists the natives it implements.
std::span<const NativeSpec> coreNatives();
// The clock, doors and blips.
std::span<const NativeSpec> siteNatives();
// Prompt registration, switches, groups and completion queries.
std::span<const NativeSpec> promptNatives();
// Characters, targeting, tasks and speech.
std::span<const NativeSpec> pedNatives();
// Cash and death.
std::span<const NativeSpec> cashNatives();
// Text and sprite drawing.
std::span<const NativeSpec> hudNatives();
// The transaction feed.
std::span<const NativeSpec> feedNatives();
// The screen's fade and the player's control.
std::span<const NativeSpec> screenNatives();

// A frame of the game's frame time passes for the screen's fade (natives_screen.cpp).
void advanceFade(World& world);

// The native with this hash, or null for one the game does not know.
const NativeSpec* findNative(std::uint64_t hash);
// Checks and runs one call; a fault is recorded for anything the game would reject.
void dispatchCall(World& world, Call& call);

// A value as 0x and upper-case hexadecimal digits, for messages.
std::string hex(std::uint64_t value);
// A 32-bit value (a handle, a hash) the same way, in eight digits.
std::string hex32(std::uint32_t value);

// Argument readers. The slot as a 32-bit signed integer, its high half ignored.
std::int32_t argInt(const Call& call, int index);
// The slot's low half as a 32-bit float.
float argFloat(const Call& call, int index);
// The slot as a pointer to a NUL-terminated text.
const char* argText(const Call& call, int index);
// The slot as the address of the caller's variable or record.
template <class T> T* argPointer(const Call& call, int index) {
    return reinterpret_cast<T*>(static_cast<std::uintptr_t>(call.args[index]));
}

// Result writers. Like the game, 32-bit results leave junk in the high half: a
// 32-bit integer in slot 0.
void resultInt(Call& call, std::int32_t value);
// A 32-bit float in slot 0.
void resultFloat(Call& call, float value);
// A position in slots 0 to 2.
void resultVec3(Call& call, const Vec3& value);
// A 64-bit address or game string in slot 0.
void resultPointer(Call& call, const void* value);

// Checks that a call's kind letters hold; used by the variadic handlers.
bool checkArgs(World& world, const Call& call, const char* name, const char* kinds);

// The kind letters of the var-string form its first argument names, for this
// many arguments: 10 "LITERAL_STRING" text, 42 "COLOR_STRING" 0 game string, or
// 2 label number; "" for a form the game does not know.
const char* varStringKinds(std::int32_t form, std::size_t count);

} // namespace sim
