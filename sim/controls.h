#pragma once
// The game's controls by their public names, as a prompt is given one: the
// simulated game accepts a control only if its hash is one of these names'.

#include "sim/world.h"

namespace sim {

// The public name of the game's control with this hash, or nullptr if the game
// has no such control. The names are listed in sim/controls.cpp.
const char* controlName(Hash hash);

} // namespace sim
