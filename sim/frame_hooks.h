#pragma once
// What the game does around each frame of the script: moving the player along a
// walk before it, reading back what the script drew after it.

#include "sim/world.h"

namespace sim {

void beginFrame(World& world);
void endFrame(World& world);

} // namespace sim
