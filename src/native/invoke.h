#pragma once
// The one way to call the game: open the call with the native's hash, push each
// argument as one 64-bit slot, call, and copy the result out before the next call.

#include "native/hook.h"
#include "native/types.h"

#include <bit>
#include <cstdint>
#include <type_traits>

// 32-bit values fill the low half of a slot; the high half stays zero, never sign-extended.
inline std::uint64_t toSlot(std::int32_t value) {
    return static_cast<std::uint32_t>(value);
}
// An unsigned 32-bit value, a Hash among them.
inline std::uint64_t toSlot(std::uint32_t value) {
    return value;
}
// A bool is 0 or 1.
inline std::uint64_t toSlot(bool value) {
    return value ? 1u : 0u;
}
// A float's bits in the low half.
inline std::uint64_t toSlot(float value) {
    return std::bit_cast<std::uint32_t>(value);
}
// A 64-bit value, a game string among them, as it is.
inline std::uint64_t toSlot(std::uint64_t value) {
    return value;
}
// A text is the address of its first character.
inline std::uint64_t toSlot(const char* text) {
    return reinterpret_cast<std::uintptr_t>(text);
}
// An out-parameter or record is its address.
template <class T> std::uint64_t toSlot(T* address) {
    return reinterpret_cast<std::uintptr_t>(address);
}
// Everything else (int literals of other widths, doubles) must be converted by the caller.
template <class T> std::uint64_t toSlot(T) = delete;

// One call: the hash, each argument as a slot, then the result slots.
template <class... Args> const std::uint64_t* invokeNative(std::uint64_t hash, Args... args) {
    nativeInit(hash);
    (nativePush64(toSlot(args)), ...);
    return nativeCall();
}

// Results: only the low 32 bits of a 32-bit result are the game's answer; slot 0
// as a signed integer.
inline std::int32_t resultInt(const std::uint64_t* slots) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(slots[0]));
}
// Slot 0's low half as a float.
inline float resultFloat(const std::uint64_t* slots) {
    return std::bit_cast<float>(static_cast<std::uint32_t>(slots[0]));
}
// Slots 0 to 2 as a position.
inline Vec3 resultVec3(const std::uint64_t* slots) {
    return Vec3{resultFloat(slots), resultFloat(slots + 1), resultFloat(slots + 2)};
}

// A call whose result is not used.
template <class... Args> void callVoid(std::uint64_t hash, Args... args) {
    invokeNative(hash, args...);
}
// A call answering a 32-bit integer.
template <class... Args> std::int32_t callInt(std::uint64_t hash, Args... args) {
    return resultInt(invokeNative(hash, args...));
}
// A call answering a float.
template <class... Args> float callFloat(std::uint64_t hash, Args... args) {
    return resultFloat(invokeNative(hash, args...));
}
// A call answering a position.
template <class... Args> Vec3 callVec3(std::uint64_t hash, Args... args) {
    return resultVec3(invokeNative(hash, args...));
}
// A call answering a game string, all 64 bits of slot 0.
template <class... Args> GameString callString(std::uint64_t hash, Args... args) {
    return invokeNative(hash, args...)[0];
}
