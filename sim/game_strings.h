#pragma once
// Game strings: the records behind the var-string native and their texts.
//
// A game string's value is "GSTR" in the high half and the record's serial in the
// low half: never a 32-bit handle of any kind, and a string of an earlier frame,
// which the game has forgotten, is never taken for one of this frame.

#include "sim/world.h"

#include <cstdint>
#include <string>

namespace sim {

// The high half of every game string's value.
constexpr std::uint64_t gameStringTag = 0x4753545200000000ull;

// Keeps the record as a game string of this frame; answers its value.
std::uint64_t addGameString(World& world, GameStringRecord record);
// The text a game string shows, following "COLOR_STRING" wrappers; empty if unknown.
std::string resolveGameString(const World& world, std::uint64_t gameString);
// The record behind a game string of this frame, or null.
const GameStringRecord* findGameString(const World& world, std::uint64_t gameString);
// Whether the value is a game string's, of this frame or an earlier one.
bool hasGameStringTag(std::uint64_t value);

} // namespace sim
