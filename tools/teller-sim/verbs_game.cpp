// The verbs of the game around the player: loading the plug-in, restarts, the
// clock, whether speech is allowed, a blip the game removes.

#include "run_state.h"
#include "verb_table.h"

#include "sim/bank_counters.h"
#include "sim/sim.h"
#include "sim/world_sites.h"

#include "world/bank_sites.h"

#include <cstdint>

namespace scenario {
namespace {

using teller::fail;
using teller::Run;

void cannotLoad(Run& run) {
    teller::stop(run, "the plug-in loads", "cannot load " + run.options.plugin);
}

void start(Run& run, const Action&) {
    if (sim::pluginLoaded()) {
        return fail(run, "the plug-in not yet loaded", "it is loaded already");
    }
    if (!sim::loadPlugin(run.options.plugin)) {
        cannotLoad(run);
    }
}

void stop(Run&, const Action&) {
    sim::unloadPlugin();
}

void restartScript(Run& run, const Action&) {
    if (!sim::scriptRunning()) {
        return fail(run, "a running script to restart", "no script is running");
    }
    sim::restartScript();
}

// A new game process: the plug-in loads afresh with its process-wide state, the
// game keeps the player where and as they were, the files and the frame count.
void restart(Run& run, const Action&) {
    if (!sim::restartGame(run.options.plugin, sim::FrameCount::GoesOn)) {
        cannotLoad(run);
    }
}

bool parseHour(LineParser& p, Action& a) {
    // The game's clock runs 0 to 23; the plug-in takes any other hour as closed,
    // so every 32-bit answer the native could give is allowed.
    static const std::string hint =
        "write the clock's hour, 0 to 23 (any 32-bit number is allowed: the plug-in treats "
        "hours outside 0 to 23 as closed, and by default those outside " +
        std::to_string(firstOpenHour) + " to " + std::to_string(lastOpenHour) + ")";
    return integer(p, a.number, "the hour", INT32_MIN, INT32_MAX, hint.c_str());
}

void hour(Run&, const Action& a) {
    sim::setHour(static_cast<std::int32_t>(a.number));
}

bool parseDate(LineParser& p, Action& a) {
    return clockReading(p, a.clock, false);
}

void date(Run&, const Action& a) {
    sim::setDate(a.clock.year, a.clock.month, a.clock.day);
}

bool parseDays(LineParser& p, Action& a) {
    return integer(p, a.number, "the number of days", 1, 100000,
                   "write how many whole days the clock moves on, for example 7 for a week");
}

// Days pass as a time skip passes them: the date moves on, the time of day stays,
// and the game plays one frame.
void days(Run& run, const Action& a) {
    for (std::int64_t i = 0; i < a.number; ++i) {
        sim::turnDate(sim::world());
    }
    teller::playFrame(run);
}

bool parseSpeech(LineParser& p, Action& a) {
    const Named<bool> states[] = {{"allowed", true}, {"busy", false}};
    return oneOf(p, a.speechAllowed, states);
}

void speech(Run&, const Action& a) {
    sim::setSpeechAllowed(a.speechAllowed);
}

bool parseVanish(LineParser& p, Action& a) {
    if (!p.word("blip")) {
        return p.fail(p.columnHere(), "expected \"blip\"", "write: vanish blip A");
    }
    return counterLetter(p, a.counter);
}

void vanish(Run& run, const Action& a) {
    const Vec3& anchor = sim::bankCounters()[static_cast<std::size_t>(a.counter)].anchor;
    for (const sim::SimBlip* blip : sim::liveBlips(sim::world())) {
        if (sim::gameDistance(blip->position, anchor) < 0.01f) {
            sim::vanishBlip(sim::world(), blip->handle);
            return;
        }
    }
    fail(run, "a blip on the map at that counter", "none");
}

const VerbRow verbs[] = {
    {"start", nullptr, "start", "the game loads `Teller.asi`", nothingMore, start},
    {"stop", nullptr, "stop", "the game unloads `Teller.asi`", nothingMore, stop},
    {"restart script", nullptr, "restart script",
     "the hook starts the script again in the same process: the account stays in memory until "
     "the new run loads it, the prompts of the earlier run stay registered",
     nothingMore, restartScript},
    {"restart", nullptr, "restart",
     "the game starts anew and loads the plug-in afresh, process-wide state and all; it keeps "
     "the player's place, cash and hour, the files and the frame count, and forgets the rest",
     nothingMore, restart},
    {"hour", nullptr, "hour N",
     "sets the clock's hour, on the hour, and the clock runs on from there: the banks open from 6 "
     "to 23 and close from 0 to 5 unless `[HOURS]` of `Banks.ini` sets other hours; any other "
     "32-bit number is what a broken clock would answer, and the plug-in takes it as closed (a "
     "broken clock stands still)",
     parseHour, hour},
    {"date", nullptr, "date YYYY-MM-DD",
     "sets the game's date (the clock runs on from it, one game minute per 60 frames); the day "
     "is not checked against the month, so that a scenario can give an odd date",
     parseDate, date},
    {"days", nullptr, "days N",
     "N whole days pass at once, the time of day kept, as a time skip passes them, and one frame "
     "plays",
     parseDays, days},
    {"speech", nullptr, "speech allowed|busy",
     "what `IS_INTERIOR_SCENE` answers, which gates the thanks line: 0 (allowed) or 1 (busy)",
     parseSpeech, speech},
    {"vanish", nullptr, "vanish blip A..", "the game removes that counter's blip on its own",
     parseVanish, vanish},
};

} // namespace

std::span<const VerbRow> gameVerbs() {
    return verbs;
}

} // namespace scenario
