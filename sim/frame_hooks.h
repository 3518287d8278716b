#pragma once
// What the game does around each frame of the script: moving the player along a
// walk before it, reading back what the script drew after it.

#include "sim/world.h"

namespace sim {

// Before the script runs: the visit's part of the world gets ready for the frame.
void beginFrame(World& world);
// After the script yields: the visit's part of the world reads back the frame.
void endFrame(World& world);

} // namespace sim
