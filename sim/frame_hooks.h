#pragma once
// What the game does around each frame of the script: moving the player along a
// walk before it, reading back what the script drew after it.

#include "sim/world.h"

namespace sim {

// Before the script runs: completions reported, the walk moved, draws forgotten.
void beginFrame(World& world);
// After it yields: what is offered, and the drawn texts read back.
void endFrame(World& world);

} // namespace sim
