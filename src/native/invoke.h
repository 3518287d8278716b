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
inline std::uint64_t toSlot(std::uint32_t value) {
    return value;
}
inline std::uint64_t toSlot(bool value) {
    return value ? 1u : 0u;
}
inline std::uint64_t toSlot(float value) {
    return std::bit_cast<std::uint32_t>(value);
}
inline std::uint64_t toSlot(std::uint64_t value) {
    return value;
}
inline std::uint64_t toSlot(const char* text) {
    return reinterpret_cast<std::uintptr_t>(text);
}
template <class T> std::uint64_t toSlot(T* address) {
    return reinterpret_cast<std::uintptr_t>(address);
}
// Everything else (int literals of other widths, doubles) must be converted by the caller.
template <class T> std::uint64_t toSlot(T) = delete;

template <class... Args> const std::uint64_t* invokeNative(std::uint64_t hash, Args... args) {
    nativeInit(hash);
    (nativePush64(toSlot(args)), ...);
    return nativeCall();
}

// Results: only the low 32 bits of a 32-bit result are the game's answer.
inline std::int32_t resultInt(const std::uint64_t* slots) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(slots[0]));
}
inline float resultFloat(const std::uint64_t* slots) {
    return std::bit_cast<float>(static_cast<std::uint32_t>(slots[0]));
}
inline Vec3 resultVec3(const std::uint64_t* slots) {
    return Vec3{resultFloat(slots), resultFloat(slots + 1), resultFloat(slots + 2)};
}

template <class... Args> void callVoid(std::uint64_t hash, Args... args) {
    invokeNative(hash, args...);
}
template <class... Args> std::int32_t callInt(std::uint64_t hash, Args... args) {
    return resultInt(invokeNative(hash, args...));
}
template <class... Args> float callFloat(std::uint64_t hash, Args... args) {
    return resultFloat(invokeNative(hash, args...));
}
template <class... Args> Vec3 callVec3(std::uint64_t hash, Args... args) {
    return resultVec3(invokeNative(hash, args...));
}
template <class... Args> GameString callString(std::uint64_t hash, Args... args) {
    return invokeNative(hash, args...)[0];
}
