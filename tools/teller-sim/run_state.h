#pragma once
// What a run of a scenario keeps between its steps, and the steps' shared helpers.

#include "file_watch.h"
#include "runner.h"
#include "trace_text.h"

#include "sim/player.h"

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
    // The text of every prompt the game has registered, by its handle, so that
    // the trace names a prompt even in the frame that removes it.
    PromptTexts promptTexts{};
};

// A failure of the current step; `stop` also ends the run after it.
void fail(Run& run, std::string expected, std::string seen);
void stop(Run& run, std::string expected, std::string seen);
// The current step asks for what the simulated game cannot model on this system:
// the run ends before it, and the step says why.
void notModelled(Run& run, std::string reason);
// A failure showing both when what was seen is not what was expected.
void expectEqual(Run& run, const std::string& expected, const std::string& seen);
// One frame of the game, bounded by --max-frames, with its saves and trace kept
// for the step; false when the run cannot go on.
bool playFrame(Run& run);
// The player's actions play their frames through playFrame.
sim::FrameDriver frameDriver(Run& run);
// "offered: "Deposits", "Back"", or why nothing is.
std::string offeredList();
// A text as a scenario would write it, in quotes with its escapes.
std::string quoted(const std::string& text);

} // namespace teller
