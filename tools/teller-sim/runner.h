#pragma once
// Plays a scenario in the simulated game, one action after another, and reports
// each step: the frames it played, what changed, and every failed expectation.

#include "scenario.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace teller {

// Which native calls the trace shows.
struct TraceFilter {
    std::uint64_t firstFrame = 0;
    std::uint64_t lastFrame = UINT64_MAX;
    std::vector<std::string> natives; // parts of a native's name or hash; empty: every native
};

struct Options {
    std::string plugin;
    bool trace = false;
    TraceFilter traceFilter;
    std::string picture;             // an SVG file of the last frame, if not empty
    std::int64_t maxFrames = 200000; // the bound of the whole run
};

struct Failure {
    std::string expected;
    std::string seen;
};

struct Step {
    const scenario::Action* action = nullptr;
    std::uint64_t firstFrame = 0; // 0 when the step played no frame
    std::uint64_t lastFrame = 0;
    std::vector<std::string> changes;
    std::vector<std::pair<std::uint64_t, std::string>> saves; // frame, bytes of Banking.dat
    std::vector<Failure> failures;
    std::vector<std::string> trace;
    bool expectation = false;
    bool stopsTheRun = false;
    std::string notModelled; // why this system cannot model the step, if it cannot
};

struct Outcome {
    int passed = 0;          // expectations met
    int failed = 0;          // failures of any kind
    int skipped = 0;         // steps not played: one not modelled here and those after it
    int notModelledLine = 0; // the line of the step not modelled here, 0 if none
};

// Runs every action; `report` is called after each step.
Outcome runScenario(const std::vector<scenario::Action>& actions, const Options& options,
                    void (*report)(const Step&, void*), void* context);

// "60-62", "60" or "60-": the frames a trace shows; false if malformed.
bool parseFrameRange(const std::string& text, TraceFilter& filter);

} // namespace teller
