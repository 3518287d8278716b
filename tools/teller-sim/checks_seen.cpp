// The checks of what the player sees in the game: prompts, the HUD, cash, doors,
// blips, speech, the player's task and the frame count.

#include "observe.h"
#include "prompt_keys.h"
#include "run_state.h"
#include "verb_table.h"

#include "sim/player.h"
#include "sim/sim.h"
#include "sim/world_sites.h"
#include "world/counters.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstdio>

namespace scenario {
namespace {

using teller::fail;
using teller::Run;

bool parseSomePrompts(LineParser& p, Action& a) {
    return prompts(p, a.prompts, true);
}

// Tests each named prompt by itself against the wanted state. Prompts that are offered but not
// named go unnoticed here; menu is the check that demands an exact set. An empty list passes.
void expectOffered(Run& run, const Action& a, bool wanted) {
    for (const PromptKey key : a.prompts) {
        const std::string text = shownText(key);
        // The lookup goes by the text the player sees, so the key is turned into its shown text
        // first.
        if (sim::offered(text) != wanted) {
            fail(run, (wanted ? "" : "not ") + teller::quoted(text) + " offered",
                 teller::offeredList());
        }
    }
}

void offered(Run& run, const Action& a) {
    expectOffered(run, a, true);
}

void notOffered(Run& run, const Action& a) {
    expectOffered(run, a, false);
}

// A menu by its name: its prompts as the plug-in's prompt table lists them, so
// that a scenario follows a prompt added to the menu.
template <std::size_t N> void takeMenu(Action& a, const std::array<PromptKey, N>& order) {
    // Replaces the action's prompts with the table's. Their order matters only for how a failure
    // of menu reads, because menu sorts before it compares.
    a.prompts.assign(order.begin(), order.end());
}

// Tries the four menu names first and otherwise reads a list of prompts. The list branch returns
// at once, so the check for leftover words below applies to the names alone.
bool parseMenu(LineParser& p, Action& a) {
    if (p.word("main")) {
        takeMenu(a, mainMenuOrder);
    } else if (p.word("deposit")) {
        takeMenu(a, depositMenuOrder);
    } else if (p.word("credit")) {
        takeMenu(a, creditMenuOrder);
    } else if (p.word("clerk")) {
        takeMenu(a, clerkMenuOrder);
    } else {
        return prompts(p, a.prompts, false);
    }
    // A name stands for the whole menu, so it cannot be mixed with further prompts: "menu main
    // deposit" is refused at the column of "deposit".
    return p.atEnd() || p.fail(p.columnHere(), "unexpected words after the menu's name",
                               "write a menu's name (main, deposit, credit, clerk) alone");
}

void menu(Run& run, const Action& a) {
    std::vector<std::string> wanted;
    std::string list;
    // Builds the list for the failure message in the order of the scenario or table, before wanted
    // is sorted below.
    for (const PromptKey key : a.prompts) {
        wanted.emplace_back(shownText(key));
        list += (list.empty() ? "" : ", ") + teller::quoted(wanted.back());
    }
    auto seen = sim::offeredTexts();
    // Both sides are sorted, so the order on screen does not matter. Repeats still count: a text
    // wanted once but offered twice is a mismatch.
    std::sort(seen.begin(), seen.end());
    std::sort(wanted.begin(), wanted.end());
    if (seen != wanted) {
        fail(run, list.empty() ? "nothing offered" : "exactly " + list + " offered",
             teller::offeredList());
    }
}

void hud(Run& run, const Action& a) {
    // The text is read only when a.none is false, as a step with none need not carry one. The seen
    // side must come with the same "HUD: " prefix, and as "HUD: nothing" for an empty HUD, for the
    // two to match.
    teller::expectEqual(run, a.none ? "HUD: nothing" : "HUD: " + a.texts[0],
                        teller::hudAsChecked());
}

bool parseFeed(LineParser& p, Action& a) {
    a.texts.emplace_back();
    return text(p, a.texts.back(), "a toast's text",
                "for example: expect feed \"Bank Loan Received $300\"");
}

// A toast holds the text anywhere in it, as a log line does for `expect log`.
void feed(Run& run, const Action& a) {
    // Collects the toasts passed over on the way, so that a failure can list what was shown
    // instead.
    std::string shown;
    for (const sim::FeedToast& toast : sim::world().visit.toasts) {
        if (toast.text.find(a.texts[0]) != std::string::npos) {
            return;
        }
        shown += (shown.empty() ? "" : ", ") + teller::quoted(toast.text);
    }
    // Reached only when no toast matched. An empty wanted text is found in any toast, so it fails
    // only when there was no toast at all.
    fail(run, "a toast holding " + teller::quoted(a.texts[0]),
         shown.empty() ? "no toast shown" : "toasts shown: " + shown);
}

void cash(Run& run, const Action& a) {
    // Both amounts go through the same formatter, so the comparison and the failure message use
    // the same text.
    teller::expectEqual(run, "cash " + teller::money(a.number),
                        "cash " + teller::money(sim::world().visit.cash));
}

bool parseDoors(LineParser& p, Action& a) {
    // The accepted words come from doorsName, which also words the failure in doors below, so the
    // scenario and the message cannot drift apart.
    const Named<Doors> states[] = {{teller::doorsName(Doors::Locked), Doors::Locked},
                                   {teller::doorsName(Doors::Unlocked), Doors::Unlocked},
                                   {teller::doorsName(Doors::Untouched), Doors::Untouched}};
    return oneOf(p, a.doors, states);
}

void doors(Run& run, const Action& a) {
    teller::expectEqual(run, std::string("doors ") + teller::doorsName(a.doors),
                        std::string("doors ") + teller::doorsName(teller::doorsNow()));
}

// Reads a count and an optional mark. The mark has three states: "blips 3" leaves daytimeOnly
// unset, "blips 3 daytime-only" sets it to true and "blips 3 not daytime-only" to false.
bool parseBlips(LineParser& p, Action& a) {
    if (p.word("all")) {
        a.number = counterCount; // one per counter of the table
    } else if (!integer(p, a.number, "the number of blips", 0, 1000000,
                        "write a whole number of blips, or all (one per counter)")) {
        return false;
    }
    if (p.word("daytime-only")) {
        a.daytimeOnly = true;
    } else if (p.word("not")) {
        // The word not has no meaning by itself, so the mark must follow it.
        if (!p.word("daytime-only")) {
            return p.fail(p.columnHere(), "expected \"daytime-only\" after \"not\"",
                          "write: expect blips all not daytime-only");
        }
        a.daytimeOnly = false;
    }
    return true;
}

std::string daytimeMark(bool daytimeOnly) {
    return daytimeOnly ? " daytime-only" : " not daytime-only";
}

void blips(Run& run, const Action& a) {
    const int live = static_cast<int>(sim::liveBlips(sim::world()).size());
    std::string seen = std::to_string(live) + " blips";
    std::string wanted = std::to_string(a.number) + " blips";
    // Asks whether a mark was given, not whether it is true; the value is read through the
    // dereference below. With three marked blips, "blips 3 not daytime-only" wants "3 blips not
    // daytime-only" and sees "3 blips daytime-only", so it fails, while plain "blips 3" passes.
    if (a.daytimeOnly) {
        seen += daytimeMark(teller::blipsDaytimeOnly());
        wanted += daytimeMark(*a.daytimeOnly);
    }
    teller::expectEqual(run, wanted, seen);
}

bool parseSaid(LineParser& p, Action& a) {
    a.texts.emplace_back();
    // The && makes the count mandatory and reads it only after the text was accepted. A count of 0
    // states that the line was not spoken.
    return text(p, a.texts.back(), "the spoken line",
                "for example: expect said \"PLAYER_SHOP_THANKS_NEUTRAL\" 1") &&
           integer(p, a.number, "how often it was said", 0, INT32_MAX);
}

void said(Run& run, const Action& a) {
    const std::string line = teller::quoted(a.texts[0]) + " said ";
    // The count must match exactly; a line spoken more often than expected fails as well.
    teller::expectEqual(run, line + std::to_string(a.number) + " times",
                        line + std::to_string(teller::spokenCount(a.texts[0])) + " times");
}

bool parseTask(LineParser& p, Action& a) {
    // As with the doors, the words are taken from the function that names the activity in the
    // failure message, so a renamed activity changes both.
    const Named<sim::Activity> tasks[] = {
        {teller::taskName(sim::Activity::None), sim::Activity::None},
        {teller::taskName(sim::Activity::Walking), sim::Activity::Walking},
        {teller::taskName(sim::Activity::Scenario), sim::Activity::Scenario}};
    return oneOf(p, a.task, tasks);
}

void task(Run& run, const Action& a) {
    teller::expectEqual(run, std::string("task ") + teller::taskName(a.task),
                        std::string("task ") +
                            teller::taskName(sim::world().visit.playerTask.activity));
}

bool parseFrame(LineParser& p, Action& a) {
    // The upper bound is half the type's range, so adding two such frame numbers cannot overflow.
    return integer(p, a.number, "the frame", 0, INT64_MAX / 2);
}

void frame(Run& run, const Action& a) {
    // Demands this very frame, not at least this one, so steps that play a different number of
    // frames before it make it fail.
    teller::expectEqual(run, "frame " + std::to_string(a.number),
                        "frame " + std::to_string(sim::world().frame));
}

bool parseScreen(LineParser& p, Action& a) {
    // The words serve as their own values, because screen compares them as text with what
    // screenName gives. A word spelled differently there would never match.
    const Named<const char*> states[] = {
        {"faded", "faded"}, {"fading", "fading"}, {"clear", "clear"}};
    return oneOf(p, a.screen, states);
}

// Faded is fully dark and clear fully clear; a fade under way, out or in, is fading.
void screen(Run& run, const Action& a) {
    teller::expectEqual(run, std::string("screen ") + a.screen,
                        std::string("screen ") + teller::screenName(sim::world().screen.fade));
}

bool parseControl(LineParser& p, Action& a) {
    // Maps the words to the boolean that hasControl holds, so on is true and off is false.
    const Named<bool> states[] = {{"on", true}, {"off", false}};
    return oneOf(p, a.control, states);
}

void control(Run& run, const Action& a) {
    // One lambda words both sides, so they can differ only in on or off.
    const auto name = [](bool on) { return std::string("control ") + (on ? "on" : "off"); };
    teller::expectEqual(run, name(a.control), name(sim::world().player.hasControl));
}

bool parseClock(LineParser& p, Action& a) {
    return clockReading(p, a.clock, true);
}

void clock(Run& run, const Action& a) {
    // clockNow is given the expected reading because a step may name a date, a time or both, and
    // the two texts can only be equal when they show the same parts.
    teller::expectEqual(run, "clock " + teller::clockText(a.clock),
                        "clock " + teller::clockText(teller::clockNow(a.clock)));
}

// Each row ties a check's name, usage and meaning to its parser and its action. The two functions
// share no type beyond Action, so a row that pairs a parser with the wrong action still compiles
// but reads fields that were not set; for example parseBlips fills number and daytimeOnly, which
// blips reads.
const CheckRow checks[] = {
    {"offered", "offered PROMPT ...", "each of these prompts is offered", parseSomePrompts,
     offered},
    {"not offered", "not offered PROMPT ...", "none of these is offered", parseSomePrompts,
     notOffered},
    {"menu", "menu [PROMPT ...]|main|deposit|credit|clerk",
     "exactly these prompts are offered, no other; a menu's name stands for its prompts as the "
     "prompt table lists them",
     parseMenu, menu},
    {"hud", "hud \"$50\" [warning]|none",
     "the HUD's balance text without its markup (a line below the balance follows after ` / `), "
     "or none; `warning` adds the plug-in's failed-save warning line (`saveWarningText`) below "
     "the balance",
     hudText, hud},
    {"cash", "cash $x", "the cash the player carries", amount, cash},
    {"feed", "feed \"text\"",
     "a toast the game's transaction feed showed since the game started holds that text "
     "(anywhere in it)",
     parseFeed, feed},
    {"doors", "doors locked|unlocked|untouched",
     "the bank doors, untouched until the plug-in first sets one", parseDoors, doors},
    {"blips", "blips N|all [daytime-only|not daytime-only]",
     "the live blips (`all`: one per counter of `counterSpots`), and whether all carry the "
     "daytime-only mark",
     parseBlips, blips},
    {"said", "said \"line\" N",
     "the player has spoken that line N times since the game started (`restart` starts the count "
     "anew)",
     parseSaid, said},
    {"task", "task none|walking|scenario", "the player's task", parseTask, task},
    {"frame", "frame N", "the frame count", parseFrame, frame},
    {"screen", "screen faded|fading|clear",
     "the screen: `faded` (fully dark) once a fade out has run its whole duration, `clear` once "
     "a fade in has, `fading` while a fade out or in is under way; the simulated game counts a "
     "fade's duration in its frames (`framesPerSecond` in `sim/world.h`)",
     parseScreen, screen},
    {"control", "control on|off", "whether the player has control (`SET_PLAYER_CONTROL`)",
     parseControl, control},
    {"clock", "clock YYYY-MM-DD [HH:MM]|HH:MM",
     "the game's date, and the time of day when one is given, or the time of day alone (the "
     "clock runs one game minute per 60 frames)",
     parseClock, clock},
};

} // namespace

// The span points into the constant table above, which lives as long as the program, so callers
// may keep it.
std::span<const CheckRow> seenChecks() {
    return checks;
}

} // namespace scenario
