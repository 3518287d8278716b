/*
 * Implements the script hook's functions over a handful of program-wide variables. For each
 * native, nativeInit notes the hash and zeroes the argument count, nativePush64 counts one
 * argument, and nativeCall picks the answer by hash out of stub::answers, so the three have to run
 * in that order. Registration keeps nothing, and scriptWait returns at once.
 */
#include "sim/null_hook.h"

#include "native/hook.h"
#include "native/natives.h"
#include "world/bank_sites.h"

#include <bit>

namespace stub {
Answers answers;
std::uint64_t nativeCalls = 0;
CallShape recorded[maxRecordedCalls];
int recordedCount = 0;
bool recording = false;
} // namespace stub

namespace {

std::uint64_t currentHash = 0;
std::uint64_t lastSlot = 0;
int pushed = 0;
std::uint64_t results[3] = {};

std::uint64_t floatSlot(float value) {
    return std::bit_cast<std::uint32_t>(value);
}
std::uint64_t intSlot(std::int32_t value) {
    // Goes through the unsigned type so that a negative value is not sign-extended: -1 becomes
    // 0x00000000FFFFFFFF.
    return static_cast<std::uint32_t>(value);
}

} // namespace

extern "C" {

void scriptRegister(HMODULE, ScriptEntry) {}
void scriptUnregister(HMODULE) {}
void keyboardHandlerRegister(KeyboardHandler) {}
void keyboardHandlerUnregister(KeyboardHandler) {}
void scriptWait(DWORD) {}

void nativeInit(std::uint64_t hash) {
    currentHash = hash;
    pushed = 0;
}

void nativePush64(std::uint64_t slot) {
    lastSlot = slot;
    ++pushed;
}

std::uint64_t* nativeCall() {
    ++stub::nativeCalls;
    // Calls beyond the array's end are still counted and answered, only not recorded.
    if (stub::recording && stub::recordedCount < stub::maxRecordedCalls) {
        stub::recorded[stub::recordedCount++] = {currentHash, pushed};
    }
    const stub::Answers& a = stub::answers;
    // A native without a case below answers 0.
    results[0] = 0;
    switch (currentHash) {
    case native::EntityCoords:
        results[0] = floatSlot(a.position.x);
        results[1] = floatSlot(a.position.y);
        results[2] = floatSlot(a.position.z);
        break;
    case native::Distance:
        results[0] = floatSlot(a.distance);
        break;
    case native::MoneyOnHand:
        results[0] = intSlot(a.cash);
        break;
    case native::ClockHours:
        results[0] = intSlot(a.hour);
        break;
    case native::BlipExists:
        results[0] = intSlot(a.blipExists);
        break;
    default:
        break;
    }
    // The array is shared by all calls, so a caller must read its answer before the next call
    // overwrites it.
    return results;
}

} // extern "C"
