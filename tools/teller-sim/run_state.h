#pragma once
// What a run of a scenario keeps between its steps, and the steps' shared helpers.

#include "file_watch.h"
#include "runner.h"

#include "native/types.h"

#include <cstdint>
#include <optional>
#include <string>

namespace teller {

struct Run {
    const Options& options;
    Step* step = nullptr;
    std::int64_t framesPlayed = 0;
    std::size_t faultsSeen = 0;
    FileWatch saveWatch{"Banking.dat", std::nullopt};
    Entity otherPed = 0;
    Entity object = 0;
};

// A failure of the current step; `stop` also ends the run after it.
void fail(Run& run, std::string expected, std::string seen);
void stop(Run& run, std::string expected, std::string seen);
// One frame of the game; false when the run cannot go on.
bool playFrame(Run& run);
bool playFrames(Run& run, std::int64_t count);
// "offered: "Deposits", "Back"", or why nothing is.
std::string offeredList();
// A text as a scenario would write it, in quotes with its escapes.
std::string quoted(const std::string& text);

} // namespace teller
