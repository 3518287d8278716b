// The verbs that play frames until something happens: a number of frames, the
// player's arrival, a prompt offered, a frame reached, the next save of
// Banking.dat, a HUD text.

#include "observe.h"
#include "prompt_keys.h"
#include "run_state.h"
#include "verb_table.h"

#include "sim/player.h"
#include "sim/sim.h"

#include <cstdint>
#include <string>

namespace scenario {
namespace {

using teller::Run;

bool parseFrames(LineParser& p, Action& a) {
    a.number = 1;
    return p.atEnd() || integer(p, a.number, "the number of frames", 0, 10000000);
}

void frames(Run& run, const Action& a) {
    sim::playFrames(a.number, teller::frameDriver(run));
}

// "max N" after a wait: the most frames it may take, 1000 if not given.
bool bound(LineParser& p, Action& a) {
    a.bound = 1000;
    return !p.word("max") || integer(p, a.bound, "the most frames to wait", 1, 10000000);
}

// Plays frames until met() holds (at once if it does), at most a.bound of them;
// stops the run with `expected` and what seen() says if they do not bring it.
template <class Met, class Seen>
void waitFor(Run& run, const Action& a, const std::string& expected, Met met, Seen seen) {
    const auto holds = [](void* test) { return (*static_cast<Met*>(test))(); };
    const sim::Condition condition = sim::holdsCondition(holds, &met);
    if (sim::waitUntil(condition, a.bound, teller::frameDriver(run)) == sim::Outcome::OutOfTime) {
        teller::stop(run, expected + " within " + std::to_string(a.bound) + " frames",
                     seen() + "; stopped at frame " + std::to_string(sim::world().frame));
    }
}

bool parseUntilSaved(LineParser& p, Action& a) {
    return bound(p, a);
}

// A save that writes puts a new file in place (or writes the old one in place),
// so the file's identity or time changes even when its bytes do not; a save of
// the pair the file holds already only reads it.
void untilSaved(Run& run, const Action& a) {
    teller::FileWatch watch{"Banking.dat", teller::identityOf("Banking.dat")};
    waitFor(
        run, a, "a save of Banking.dat", [&] { return writtenSince(watch).has_value(); },
        [] { return std::string("no save"); });
}

bool parseUntilHud(LineParser& p, Action& a) {
    return hudText(p, a) && bound(p, a);
}

void untilHud(Run& run, const Action& a) {
    const std::string wanted = a.none ? "HUD: nothing" : "HUD: " + a.texts[0];
    waitFor(
        run, a, wanted, [&] { return teller::hudAsChecked() == wanted; },
        [] { return teller::hudAsChecked(); });
}

bool parseUntil(LineParser& p, Action& a) {
    if (p.word("arrived")) {
        a.wait = sim::arrivedCondition();
    } else if (p.word("offered")) {
        a.prompts.emplace_back();
        if (!prompt(p, a.prompts.back())) {
            return false;
        }
        a.wait = sim::offeredCondition(promptText(a.prompts.back()));
    } else if (p.word("frame")) {
        std::int64_t frame = 0;
        if (!integer(p, frame, "the frame", 0, INT64_MAX / 2)) {
            return false;
        }
        a.wait = sim::frameCondition(static_cast<std::uint64_t>(frame));
    } else {
        return noneOf(p, {"arrived", "offered", "frame", "saved", "hud"});
    }
    return bound(p, a);
}

// A frame already played cannot come again: the scenario's count of its frames
// is wrong, and playing on from here would hide that.
void until(Run& run, const Action& a) {
    const std::uint64_t now = sim::world().frame;
    if (a.wait.kind == sim::Condition::Kind::Frame && now > a.wait.frame) {
        return teller::fail(run, "frame " + std::to_string(a.wait.frame) + " still to come",
                            "frame " + std::to_string(now) + " played already");
    }
    // A prompt's text as Banks.ini gives it when the wait begins.
    const sim::Condition wait =
        a.prompts.empty() ? a.wait : sim::offeredCondition(shownText(a.prompts.back()));
    if (sim::waitUntil(wait, a.bound, teller::frameDriver(run)) == sim::Outcome::OutOfTime) {
        teller::stop(run, "reached within " + std::to_string(a.bound) + " frames",
                     "not reached; stopped at frame " + std::to_string(sim::world().frame));
    }
}

const VerbRow verbs[] = {
    {"frames", "frame", "frames N", "plays N frames (`frame` plays one)", parseFrames, frames},
    {"until saved", nullptr, "until saved [max N]",
     "plays frames until the plug-in next writes `Banking.dat` (a save that fails writes "
     "nothing, and so does a save of the pair the file holds already), at most `max` frames "
     "(1000 if not given)",
     parseUntilSaved, untilSaved},
    {"until hud", nullptr, "until hud \"$50\" [warning]|none [max N]",
     "plays frames until the HUD shows that, read as `expect hud` reads it, at most `max` "
     "frames (1000 if not given)",
     parseUntilHud, untilHud},
    {"until", nullptr, "until arrived|offered PROMPT|frame N [max N]",
     "plays frames until the player's walk has ended in the teller scenario at the stand spot, "
     "the prompt is offered, or the frame count reaches N (at once if it is N; a frame already "
     "past fails the step), at most `max` frames (1000 if not given)",
     parseUntil, until},
};

} // namespace

std::span<const VerbRow> waitVerbs() {
    return verbs;
}

} // namespace scenario
