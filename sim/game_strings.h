#pragma once
// Game strings: the records behind the var-string native and their texts.

#include "sim/world.h"

#include <cstdint>
#include <string>

namespace sim {

// The text a game string shows, following "COLOR_STRING" wrappers; empty if unknown.
std::string resolveGameString(const World& world, std::uint64_t gameString);
// The record behind a game string of this frame, or null.
const GameStringRecord* findGameString(const World& world, std::uint64_t gameString);

} // namespace sim
