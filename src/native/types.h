#pragma once
// Plain game types shared by every subsystem.

#include <bit>
#include <cstdint>

using Hash = std::uint32_t;
using Ped = std::int32_t;
using PlayerId = std::int32_t;
using PromptId = std::int32_t;
using BlipId = std::int32_t;
using Entity = std::int32_t;

// A game string: an opaque 64-bit value the game hands out and takes back unchanged.
using GameString = std::uint64_t;

// A position as the game lays it out: each float in the low half of its own 8-byte slot.
struct Vec3 {
    alignas(8) float x = 0.0f;
    alignas(8) float y = 0.0f;
    alignas(8) float z = 0.0f;
};
static_assert(sizeof(Vec3) == 24, "Vec3 must match the game's three result slots");

// Positions and sizes are given as exact 32-bit float bit patterns.
constexpr float floatFromBits(std::uint32_t pattern) {
    return std::bit_cast<float>(pattern);
}
constexpr Vec3 pointFromBits(std::uint32_t x, std::uint32_t y, std::uint32_t z) {
    return Vec3{floatFromBits(x), floatFromBits(y), floatFromBits(z)};
}
