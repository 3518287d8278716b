/*
 * Takes one native call from its collected slots to its results. dispatchCall finds the native by
 * hash in an index built from every part's table, checks each pushed slot against the native's
 * kind letters, and runs the handler only if all of them hold. A refused call raises a fault and
 * skips the handler, but it is still counted and can be traced. Handlers read their arguments and
 * write their results through the small helpers at the end.
 */
#include "sim/dispatch.h"

#include "sim/game_strings.h"
#include "sim/trace_names.h"

#include <bit>
#include <cstdio>
#include <cstring>
#include <unordered_map>

namespace sim {
namespace {

// Marks the unused half of a 32-bit result, so code that reads all 64 bits gets a plainly wrong
// value: 5 comes back as 0xDEADBEEF00000005.
constexpr std::uint64_t junkHighHalf = 0xDEADBEEF00000000ull;

// Built on the first lookup. The map holds pointers into the tables, so their storage must last as
// long as the program. If two tables list the same hash, emplace keeps the first.
const std::unordered_map<std::uint64_t, const NativeSpec*>& nativeIndex() {
    static const auto index = [] {
        std::unordered_map<std::uint64_t, const NativeSpec*> map;
        for (auto table : {coreNatives(), siteNatives(), promptNatives(), pedNatives(),
                           cashNatives(), hudNatives(), feedNatives(), screenNatives()}) {
            for (const NativeSpec& spec : table) {
                map.emplace(spec.hash, &spec);
            }
        }
        return map;
    }();
    return index;
}

std::string argumentName(const char* name, int index) {
    return std::string(name) + " argument " + std::to_string(index);
}

// What a value is, for a fault's detail: "a prompt's handle 0x04000507".
std::string whatValueIs(std::uint64_t slot) {
    // Asked first, because a tagged slot would otherwise be taken for a plain number or handle.
    if (hasGameStringTag(slot)) {
        return "a game string " + hex(slot);
    }
    const HandleKind kind =
        slot >> 32 != 0 ? HandleKind::None : kindOfHandle(static_cast<std::int64_t>(slot));
    const std::string value = slot >> 32 != 0 ? hex(slot) : hex32(static_cast<std::uint32_t>(slot));
    return kind == HandleKind::None ? value + ", which is no handle the game gives out"
                                    : std::string(handleOwner(kind)) + " handle " + value;
}

// 0 and -1 are the "no handle" values the game itself writes (a cleared handle, a
// task list that failed to open); what a call does with them is its handler's.
bool checkHandle(World& world, const Call& call, const char* name, int index, char letter) {
    const std::uint64_t slot = call.args[index];
    // A game string is let through here so that it is reported below as the wrong kind of handle,
    // which says more than a set high half.
    if (slot >> 32 != 0 && !hasGameStringTag(slot)) {
        fault(world, Fault::HighHalfSet, argumentName(name, index) + ": " + hex(slot));
        return false;
    }
    // A -1 passes only when zero-extended to 0x00000000FFFFFFFF; sign-extended to 64 bits it is
    // refused.
    if (slot == 0 || slot == 0xFFFFFFFFu ||
        (slot >> 32 == 0 && letterTakes(letter, kindOfHandle(static_cast<std::int64_t>(slot))))) {
        return true;
    }
    fault(world, Fault::WrongHandleKind,
          argumentName(name, index) + " is " + whatValueIs(slot) + " where " + letterOwner(letter) +
              " is expected");
    return false;
}

// The fault's detail is made only on a fault: this runs for every argument of every call.
bool checkArg(World& world, const Call& call, const char* name, int index, char kind) {
    const std::uint64_t slot = call.args[index];
    switch (kind) {
    case 'i':
    case 'f':
        // Negative integers must also come zero-extended: -2 is pushed as 0x00000000FFFFFFFE.
        if (slot >> 32 != 0) {
            fault(world, Fault::HighHalfSet, argumentName(name, index) + ": " + hex(slot));
            return false;
        }
        return true;
    case 's':
        if (slot == 0) {
            fault(world, Fault::NullText, argumentName(name, index));
            return false;
        }
        return true;
    case 'g':
        if (findGameString(world, slot) == nullptr) {
            fault(world, Fault::NotAGameString,
                  argumentName(name, index) + " is " + whatValueIs(slot));
            return false;
        }
        return true;
    default:
        // A letter that has no case above and names no handle passes unchecked, whatever the slot
        // holds.
        return !isHandleLetter(kind) || checkHandle(world, call, name, index, kind);
    }
}

void record(World& world, const Call& call) {
    // Counted before the early return, so the count holds with tracing off.
    ++world.callsThisFrame;
    if (!world.traceEnabled) {
        return;
    }
    TraceEntry entry;
    entry.frame = world.frame;
    entry.hash = call.hash;
    // Copies the raw slots, so a text argument is kept here as its address, not its characters.
    entry.args.assign(call.args, call.args + call.argCount);
    std::memcpy(entry.results, call.results, sizeof entry.results);
    if (world.keepWholeTrace) {
        captureTraceTexts(world, entry);
    }
    world.trace.push_back(std::move(entry));
}

} // namespace

std::string hex(std::uint64_t value) {
    char text[24];
    std::snprintf(text, sizeof text, "0x%016llX", static_cast<unsigned long long>(value));
    return text;
}

std::string hex32(std::uint32_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%08X", value);
    return text;
}

const NativeSpec* findNative(std::uint64_t hash) {
    const auto& index = nativeIndex();
    const auto found = index.find(hash);
    return found == index.end() ? nullptr : found->second;
}

// Compares the count first, so the loop never judges a slot that was not pushed. It stops at the
// first bad argument, so one call raises at most one fault here.
bool checkArgs(World& world, const Call& call, const char* name, const char* kinds) {
    const int expected = static_cast<int>(std::strlen(kinds));
    if (call.argCount != expected) {
        fault(world, Fault::ArgumentCount,
              std::string(name) + " takes " + std::to_string(expected) + ", got " +
                  std::to_string(call.argCount));
        return false;
    }
    for (int i = 0; i < expected; ++i) {
        if (!checkArg(world, call, name, i, kinds[i])) {
            return false;
        }
    }
    return true;
}

void dispatchCall(World& world, Call& call) {
    for (std::uint64_t& slot : call.results) {
        // Every slot starts as 0xDEADBEEFBAADF00D, so a refused call, or a handler that writes
        // nothing, does not look like a zero result.
        slot = junkHighHalf | 0xBAADF00Du;
    }
    const NativeSpec* spec = findNative(call.hash);
    if (spec == nullptr) {
        fault(world, Fault::UnknownNative, hex(call.hash));
    } else if (std::strcmp(spec->kinds, "*") == 0 ||
               checkArgs(world, call, spec->name, spec->kinds)) {
        spec->handler(world, call);
    }
    // Comes after the handler so that the trace entry holds the results it wrote.
    record(world, call);
}

std::int32_t argInt(const Call& call, int index) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(call.args[index]));
}

float argFloat(const Call& call, int index) {
    // Reinterprets the bits instead of converting the number: 0x3F800000 reads as 1.0f.
    return std::bit_cast<float>(static_cast<std::uint32_t>(call.args[index]));
}

const char* argText(const Call& call, int index) {
    return reinterpret_cast<const char*>(static_cast<std::uintptr_t>(call.args[index]));
}

void resultInt(Call& call, std::int32_t value) {
    call.results[0] = junkHighHalf | static_cast<std::uint32_t>(value);
}

void resultFloat(Call& call, float value) {
    call.results[0] = junkHighHalf | std::bit_cast<std::uint32_t>(value);
}

// Each coordinate takes the low half of its own slot; they are not packed together.
void resultVec3(Call& call, const Vec3& value) {
    call.results[0] = junkHighHalf | std::bit_cast<std::uint32_t>(value.x);
    call.results[1] = junkHighHalf | std::bit_cast<std::uint32_t>(value.y);
    call.results[2] = junkHighHalf | std::bit_cast<std::uint32_t>(value.z);
}

void resultPointer(Call& call, const void* value) {
    // Uses the full slot with no junk added, since that would corrupt the address.
    call.results[0] = reinterpret_cast<std::uintptr_t>(value);
}

} // namespace sim
