#pragma once
// What the plug-in holds in the game: the objects a leak would make grow. The
// game keeps these counts anyway; the soak prints them and the long tests bound
// them, all through this one query.

#include <cstddef>

namespace sim {

struct Holdings {
    std::size_t liveBlips = 0;     // blips the plug-in made and nobody has removed
    std::size_t promptsMade = 0;   // prompts the plug-in registered, every run of it
    std::size_t promptsHeld = 0;   // of those, the ones the game still holds
    std::size_t openTaskLists = 0; // task lists opened and not yet closed
    std::size_t heldTaskLists = 0; // task lists not yet released, open or closed
    int refusedTaskListOpens = 0;  // opens the game refused with every list held
    std::size_t gameStrings = 0;   // game strings made in the current frame
};

// What the plug-in holds in the game now. Another script's blips and prompts are
// not counted.
Holdings holdings();

} // namespace sim
