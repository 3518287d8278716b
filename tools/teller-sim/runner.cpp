/*
 * Plays a list of parsed actions in the simulated game and hands each finished step to a callback.
 * One Run is passed to every verb's action; its step pointer decides where failures, saves and
 * trace lines are filed, so it must point at a live Step before a helper here is called. Verbs
 * that need time go through playFrame, which advances the game and gathers what that frame wrote
 * and called, and playStep then adds faults and before-and-after differences. The simulated world
 * is shared state behind sim::world(), reset at both ends of runScenario, so two runs must not
 * overlap.
 */
#include "runner.h"

#include "observe.h"
#include "picture.h"
#include "run_state.h"
#include "sim/display_text.h"
#include "trace_text.h"
#include "verb_table.h"

#include "sim/dispatch.h"
#include "sim/display_text.h"
#include "sim/player.h"
#include "sim/sim.h"
#include "sim/trace_names.h"

#include <charconv>

namespace teller {
namespace {

using scenario::Action;

// Both frame bounds are inclusive. A call passes when any one part occurs anywhere in its name or
// hex hash, and the comparison is case-sensitive.
bool shownInTrace(const TraceFilter& filter, const sim::TraceEntry& entry) {
    if (entry.frame < filter.firstFrame || entry.frame > filter.lastFrame) {
        return false;
    }
    if (filter.natives.empty()) {
        return true;
    }
    const std::string name = sim::nativeName(entry.hash);
    const std::string hash = sim::hex(entry.hash);
    for (const std::string& part : filter.natives) {
        if (name.find(part) != std::string::npos || hash.find(part) != std::string::npos) {
            return true;
        }
    }
    return false;
}

void keepTrace(Run& run) {
    // Remembered again after the frame, so that prompts registered during it have their texts
    // before its calls are described.
    rememberPrompts(run.promptTexts);
    for (const sim::TraceEntry& entry : sim::world().trace) {
        if (shownInTrace(run.options.traceFilter, entry)) {
            run.step->trace.push_back("frame " + std::to_string(entry.frame) + ": " +
                                      describeTracedCall(entry, run.promptTexts));
        }
    }
    // Emptied after each frame; otherwise the next call would add the same entries again.
    sim::world().trace.clear();
}

// Anything the plug-in did that the real game would not accept fails the step.
void collectFaults(Run& run) {
    const auto& faults = sim::world().faults;
    // faultsSeen is a position in the world's list, so a shorter list means a new one: after 3
    // faults seen, a list of 1 is read again from its start.
    if (faults.size() < run.faultsSeen) {
        run.faultsSeen = 0; // the world was made anew
    }
    for (std::size_t i = run.faultsSeen; i < faults.size(); ++i) {
        fail(run, "calls the game accepts", sim::faultText(faults[i]));
    }
    run.faultsSeen = faults.size();
}

void playStep(Run& run, const Action& action, Step& step) {
    step.action = &action;
    // Set before the verb acts, because fail, stop and playFrame write through this pointer.
    run.step = &step;
    const Snapshot before = capture();
    action.verb->act(run, action);
    collectFaults(run);
    const auto seen = changes(before, capture());
    step.changes.insert(step.changes.end(), seen.begin(), seen.end());
}

} // namespace

void fail(Run& run, std::string expected, std::string seen) {
    run.step->failures.push_back({std::move(expected), std::move(seen)});
}

// This only marks the step. The verb's action keeps running until it returns, and runScenario
// checks the mark afterwards.
void stop(Run& run, std::string expected, std::string seen) {
    fail(run, std::move(expected), std::move(seen));
    run.step->stopsTheRun = true;
}

void expectEqual(Run& run, const std::string& expected, const std::string& seen) {
    if (expected != seen) {
        fail(run, expected, seen);
    }
}

void notModelled(Run& run, std::string reason) {
    run.step->notModelled = std::move(reason);
    run.step->stopsTheRun = true;
}

bool playFrame(Run& run) {
    // Checked before playing, so a bound of 200000 lets exactly 200000 frames through and refuses
    // the next one.
    if (run.framesPlayed >= run.options.maxFrames) {
        stop(run, "at most " + std::to_string(run.options.maxFrames) + " frames in all",
             "the scenario ran past its frame bound (raise it with --max-frames)");
        return false;
    }
    if (run.options.trace) {
        rememberPrompts(run.promptTexts); // the prompts a frame may remove
    }
    if (!sim::runFrame()) {
        stop(run, "a running script", "no script is running: \"start\" it first");
        return false;
    }
    ++run.framesPlayed;
    const std::uint64_t frame = sim::world().frame;
    // Zero stands for "no frame yet": the step's first frame fills it in, and later ones move only
    // lastFrame.
    if (run.step->firstFrame == 0) {
        run.step->firstFrame = frame;
    }
    run.step->lastFrame = frame;
    if (auto bytes = writtenSince(run.saveWatch)) {
        run.step->saves.emplace_back(frame, *bytes);
    }
    if (run.options.trace) {
        keepTrace(run);
    }
    return true;
}

sim::FrameDriver frameDriver(Run& run) {
    // The driver holds a bare pointer to the run, so it must not be used after the run is gone.
    return {[](void* context) { return playFrame(*static_cast<Run*>(context)); }, &run};
}

std::string offeredList() {
    std::string list;
    for (const std::string& text : sim::offeredTexts()) {
        list += (list.empty() ? "\"" : ", \"") + text + "\"";
    }
    return list.empty() ? "nothing offered (the game offers prompts in the frames it plays: "
                          "\"frames 1\" after targeting or moving)"
                        : "offered: " + list;
}

std::string quoted(const std::string& text) {
    return sim::quotedText(text);
}

Outcome runScenario(const std::vector<Action>& actions, const Options& options,
                    void (*report)(const Step&, void*), void* context) {
    Run run{options};
    sim::resetWorld();
    sim::world().traceEnabled = options.trace;
    sim::world().keepWholeTrace = options.trace;
    // Takes the file as it stands now for the baseline, so that a Banking.dat left from earlier
    // does not count as a save of the first step.
    run.saveWatch.last = identityOf("Banking.dat");
    Outcome outcome;
    for (std::size_t i = 0; i < actions.size(); ++i) {
        Step step;
        playStep(run, actions[i], step);
        outcome.failed += static_cast<int>(step.failures.size());
        outcome.passed += step.expectation && step.failures.empty() ? 1 : 0;
        // The step lives only for this turn of the loop, so the callback must copy whatever it
        // wants to keep.
        report(step, context);
        if (!step.notModelled.empty()) {
            outcome.notModelledLine = actions[i].line;
            // Counts this step too: with 10 actions, stopping at index 7 gives 3 skipped.
            outcome.skipped = static_cast<int>(actions.size() - i);
        }
        if (step.stopsTheRun) {
            break;
        }
    }
    // Drawn before the reset below, while the world still holds the last frame.
    if (!options.picture.empty() && !writePicture(options.picture)) {
        ++outcome.failed;
    }
    sim::resetWorld();
    return outcome;
}

// Splits at the first dash. "60" uses 60 for both ends, "60-" leaves the end open, and "-60" fails
// on its empty start. "62-60" is refused as reversed. The filter may already be changed when this
// returns false.
bool parseFrameRange(const std::string& text, TraceFilter& filter) {
    const auto dash = text.find('-');
    const std::string first = text.substr(0, dash);
    const std::string last = dash == std::string::npos ? first : text.substr(dash + 1);
    auto number = [](const std::string& part, std::uint64_t& value) {
        const auto [rest, problem] = std::from_chars(part.data(), part.data() + part.size(), value);
        // Requiring the whole part to be used up refuses "60x", and also "60-62-70", whose second
        // part is "62-70".
        return problem == std::errc{} && rest == part.data() + part.size();
    };
    filter.lastFrame = UINT64_MAX;
    return number(first, filter.firstFrame) && (last.empty() || number(last, filter.lastFrame)) &&
           filter.firstFrame <= filter.lastFrame;
}

} // namespace teller
