#pragma once
// Plain game types shared by every subsystem.

#include <bit>
#include <cstdint>

using Hash = std::uint32_t;    // the game's 32-bit hash of a name
using Ped = std::int32_t;      // a character's handle
using PlayerId = std::int32_t; // a player's handle
using PromptId = std::int32_t; // a prompt's handle
using BlipId = std::int32_t;   // a map blip's handle
using Entity = std::int32_t;   // any entity's handle: a character or an object

// A game string: an opaque 64-bit value the game hands out and takes back unchanged.
using GameString = std::uint64_t;

// A position as the game lays it out: each float in the low half of its own 8-byte slot.
struct Vec3 {
    alignas(8) float x = 0.0f; // east
    alignas(8) float y = 0.0f; // north
    alignas(8) float z = 0.0f; // up
};
static_assert(sizeof(Vec3) == 24, "Vec3 must match the game's three result slots");

// A float given by its exact 32-bit pattern.
constexpr float floatFromBits(std::uint32_t pattern) {
    return std::bit_cast<float>(pattern);
}
// A point whose three floats are given as bit patterns.
constexpr Vec3 pointFromBits(std::uint32_t x, std::uint32_t y, std::uint32_t z) {
    return Vec3{floatFromBits(x), floatFromBits(y), floatFromBits(z)};
}
