// What each check of `expect` compares, and how a failure reads.

#include "actions.h"
#include "observe.h"

#include "sim/bank_counters.h"
#include "sim/player.h"
#include "sim/save_file.h"
#include "sim/sim.h"
#include "sim/world_sites.h"

#include <algorithm>

namespace teller::checks {
namespace {

using scenario::Action;

// Checks each text separately and ignores other prompts that are offered. A failure names the text
// concerned and shows the whole list of what was on offer.
void expectOffered(Run& run, const Action& a, bool wanted) {
    for (const std::string& text : a.texts) {
        if (sim::offered(text) != wanted) {
            fail(run, (wanted ? "\"" : "not \"") + text + "\" offered", offeredList());
        }
    }
}

// Compares finished sentences instead of values, so the failure shows just what was compared.
// Callers must word both sides alike, or equal values would count as different.
void expectEqual(Run& run, const std::string& expected, const std::string& seen) {
    if (expected != seen) {
        fail(run, expected, seen);
    }
}

// A file that does not hold two clean numbers is shown as what it holds: what
// the plug-in makes of it is not a balance the file states.
std::string shownBalanceInFile() {
    // Gives one of three texts: no file, the raw contents, or an amount. The first two never look
    // like an amount, so the balance check fails on them and its message says why.
    const auto bytes = readWholeFile("Banking.dat");
    if (!bytes) {
        return "no Banking.dat";
    }
    const sim::SaveFileNumbers numbers = sim::readSaveFileNumbers(*bytes);
    // This has to come before the dereference of numbers.balance below, which relies on a clean
    // read.
    if (!numbers.clean) {
        return "Banking.dat holds " + quoted(*bytes);
    }
    return money(*numbers.balance);
}

} // namespace

void offered(Run& run, const Action& a) {
    expectOffered(run, a, true);
}

void notOffered(Run& run, const Action& a) {
    expectOffered(run, a, false);
}

void menu(Run& run, const Action& a) {
    auto seen = sim::offeredTexts();
    // Sorts copies, so the order of the prompts does not matter while a.texts keeps the scenario's
    // order for the message.
    auto wanted = a.texts;
    std::sort(seen.begin(), seen.end());
    std::sort(wanted.begin(), wanted.end());
    if (seen != wanted) {
        std::string list;
        for (const std::string& text : a.texts) {
            // The separator carries the next opening quote: texts A and B give "A", "B".
            list += (list.empty() ? "\"" : ", \"") + text + "\"";
        }
        fail(run, list.empty() ? "nothing offered" : "exactly " + list + " offered", offeredList());
    }
}

void hud(Run& run, const Action& a) {
    // An empty string from shownHud means that no HUD text is up, and it is worded like the
    // expectation for none.
    const std::string shown = shownHud();
    expectEqual(run, a.none ? "HUD: nothing" : "HUD: " + a.texts[0],
                shown.empty() ? "HUD: nothing" : "HUD: " + shown);
}

void cash(Run& run, const Action& a) {
    expectEqual(run, "cash " + money(a.number), "cash " + money(sim::world().visit.cash));
}

void balance(Run& run, const Action& a) {
    expectEqual(run, "balance " + money(a.number), "balance " + shownBalanceInFile());
}

void file(Run& run, const Action& a) {
    const auto bytes = readWholeFile("Banking.dat");
    // Looks at a.none before texts[0], since the parser stores no text for none. The bytes are
    // compared as they stand, so an extra space or line end fails.
    expectEqual(run, a.none ? "no Banking.dat" : "Banking.dat " + quoted(a.texts[0]),
                bytes ? "Banking.dat " + quoted(*bytes) : "no Banking.dat");
}

void doors(Run& run, const Action& a) {
    // The parsed word is compared directly, so doorSummary must use the parser's words: locked,
    // unlocked, untouched.
    expectEqual(run, "doors " + a.word, "doors " + doorSummary());
}

void blips(Run& run, const Action& a) {
    const int live = static_cast<int>(sim::liveBlips(sim::world()).size());
    std::string seen = std::to_string(live) + " blips";
    std::string wanted = std::to_string(a.number) + " blips";
    // An empty word means the scenario gave no mark, so neither side mentions one.
    if (!a.word.empty()) {
        seen += blipsDaytimeOnly() ? " daytime-only" : " not daytime-only";
        wanted += " " + a.word;
    }
    expectEqual(run, wanted, seen);
}

void said(Run& run, const Action& a) {
    const std::string line = quoted(a.texts[0]) + " said ";
    expectEqual(run, line + std::to_string(a.number) + " times",
                line + std::to_string(spokenCount(a.texts[0])) + " times");
}

void task(Run& run, const Action& a) {
    expectEqual(run, "task " + a.word, "task " + taskName());
}

void frame(Run& run, const Action& a) {
    expectEqual(run, "frame " + std::to_string(a.number),
                "frame " + std::to_string(sim::world().frame));
}

} // namespace teller::checks
