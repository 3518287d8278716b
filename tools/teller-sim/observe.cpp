/*
 * Reads the simulated game's state and puts it into the words that scenarios and reports use.
 * capture gathers the readings into a Snapshot through the small helpers, and changes compares two
 * snapshots and gives a line for each difference it finds. The helpers read the simulation at the
 * moment of the call and cache nothing, so a snapshot for comparison has to be captured before the
 * step runs. changes itself looks only at its two arguments.
 */
#include "observe.h"

#include "sim/bank_counters.h"
#include "sim/player.h"
#include "sim/sim.h"
#include "sim/world_sites.h"

#include <algorithm>
#include <cstdlib>

namespace teller {

std::string money(std::int64_t cents) {
    // The sign is set aside because a whole-number division would lose it for small sums: -50 /
    // 100 is 0, yet the text must be "-$0.50".
    const std::int64_t magnitude = std::llabs(cents);
    std::string fraction = std::to_string(magnitude % 100);
    // 1205 cents leave 5, which must read "05" to give "$12.05".
    if (fraction.size() < 2) {
        fraction.insert(0, "0");
    }
    return (cents < 0 ? "-$" : "$") + std::to_string(magnitude / 100) + "." + fraction;
}

// The balance, then any line below it such as the failed-save warning, joined by " / ".
std::string shownHud() {
    const sim::HudShown shown = sim::hudShown();
    return shown.below.empty() ? shown.balance : shown.balance + " / " + shown.below;
}

std::string hudAsChecked() {
    const std::string shown = shownHud();
    return shown.empty() ? "HUD: nothing" : "HUD: " + shown;
}

// Counters are tried in list order and the first match wins, so where two reaches overlap the
// earlier counter is named. Within one counter the stand spot is tested before the reach, or the
// wider answer would hide the narrower one.
std::string placeOf(const Vec3& position) {
    const auto& counters = sim::bankCounters();
    for (std::size_t i = 0; i < counters.size(); ++i) {
        // The index becomes the letter, 0 for A and 2 for C, so the naming holds for up to 26
        // counters.
        const std::string name(1, static_cast<char>('A' + i));
        if (sim::gameDistance(position, counters[i].standSpot) <= 0.7f) {
            return "at counter " + name + "'s stand spot";
        }
        if (sim::gameDistance(position, counters[i].anchor) <= counters[i].reach) {
            return "within reach of counter " + name;
        }
    }
    return "away from the counters";
}

bool blipsDaytimeOnly() {
    const Hash daytimeOnly = sim::gameHash("BLIP_MODIFIER_TOD_DAYTIME_ONLY");
    const auto blips = sim::liveBlips(sim::world());
    // all_of is true for an empty list, so without the first test a world with no blips would
    // count as daytime-only.
    return !blips.empty() && std::all_of(blips.begin(), blips.end(), [&](const sim::SimBlip* b) {
        return std::find(b->modifiers.begin(), b->modifiers.end(), daytimeOnly) !=
               b->modifiers.end();
    });
}

scenario::Doors doorsNow() {
    const sim::SitesWorld& sites = sim::world().sites;
    // With no door set there is nothing to judge, whatever the doors map holds, so this test
    // precedes the count.
    if (sites.doorSets.empty()) {
        return scenario::Doors::Untouched;
    }
    int locked = 0;
    for (const auto& [door, state] : sites.doors) {
        locked += state != 0 ? 1 : 0;
    }
    // Tested before the comparison with the size: with an empty map both are 0, and the answer is
    // Unlocked, not Locked.
    if (locked == 0) {
        return scenario::Doors::Unlocked;
    }
    return locked == static_cast<int>(sites.doors.size()) ? scenario::Doors::Locked
                                                          : scenario::Doors::Mixed;
}

const char* doorsName(scenario::Doors doors) {
    switch (doors) {
    case scenario::Doors::Unlocked:
        return "unlocked";
    case scenario::Doors::Locked:
        return "locked";
    case scenario::Doors::Mixed:
        return "mixed";
    // Leaves the switch for the shared return below. With no default label, a compiler that checks
    // enum switches can point out an enumerator added later.
    case scenario::Doors::Untouched:
        break;
    }
    return "untouched";
}

const char* taskName(sim::Activity activity) {
    switch (activity) {
    case sim::Activity::Walking:
        return "walking";
    case sim::Activity::Scenario:
        return "scenario";
    case sim::Activity::None:
        break;
    }
    return "none";
}

// Counts exact matches of the whole text, case included; a line said three times counts as 3.
int spokenCount(const std::string& line) {
    const auto& spoken = sim::world().visit.spoken;
    return static_cast<int>(std::count_if(
        spoken.begin(), spoken.end(), [&](const sim::SpokenLine& s) { return s.text == line; }));
}

namespace {

// 5 gives "05" and 14 stays "14"; a negative value is written as it is, without padding.
std::string twoDigits(std::int32_t value) {
    return (value >= 0 && value < 10 ? "0" : "") + std::to_string(value);
}

} // namespace

// Each half appears only if its flag is set, and the space only if both are; with neither flag the
// text is empty. The year is not padded.
std::string clockText(const scenario::ClockReading& clock) {
    std::string text;
    if (clock.withDate) {
        text =
            std::to_string(clock.year) + "-" + twoDigits(clock.month) + "-" + twoDigits(clock.day);
    }
    if (clock.withTime) {
        text += (clock.withDate ? " " : "") + twoDigits(clock.hour) + ":" + twoDigits(clock.minute);
    }
    return text;
}

// Takes only the two flags from shape; its numbers are ignored. All the numbers are filled from
// the world whatever the flags say, and clockText later uses the flags to choose what to write.
// The values must stay in the order of ClockReading's fields.
scenario::ClockReading clockNow(const scenario::ClockReading& shape) {
    const sim::SitesWorld& sites = sim::world().sites;
    return {shape.withDate, sites.dateYear,  sites.dateMonth,  sites.dateDay,
            shape.withTime, sites.clockHour, sites.clockMinute};
}

Snapshot capture() {
    const sim::World& world = sim::world();
    Snapshot s;
    s.scriptRunning = sim::scriptRunning();
    for (const sim::OfferedPrompt& prompt : sim::offeredPrompts()) {
        s.offered.push_back(prompt.text + " [" + prompt.control + "]");
    }
    s.hud = shownHud();
    s.icon = sim::hudShown().icon;
    s.cash = world.visit.cash;
    s.dead = world.visit.dead;
    s.hour = world.sites.clockHour;
    // The flags of a default ClockReading decide which parts this text has; the hour is kept on
    // its own in s.hour.
    s.date = clockText(clockNow(scenario::ClockReading{}));
    s.place = placeOf(world.player.position);
    s.blips = static_cast<int>(sim::liveBlips(world).size());
    s.blipsDaytimeOnly = blipsDaytimeOnly();
    s.doors = doorsName(doorsNow());
    s.task = taskName(world.visit.playerTask.activity);
    // The count is kept beside the last text because a line said twice in a row leaves the text
    // the same, and only the count shows it.
    s.spoken = world.visit.spoken.size();
    s.lastSpoken = world.visit.spoken.empty() ? "" : world.visit.spoken.back().text;
    s.toasts = world.visit.toasts.size();
    s.lastToast = world.visit.toasts.empty() ? "" : world.visit.toasts.back().text;
    s.screen = screenName(world.screen.fade);
    s.hasControl = world.player.hasControl;
    return s;
}

const char* screenName(sim::ScreenFade fade) {
    switch (fade) {
    case sim::ScreenFade::Clear:
        return "clear";
    case sim::ScreenFade::Dark:
        return "faded";
    // Both directions share one word, so a turn from fading out to fading in between two snapshots
    // gives no line in changes.
    case sim::ScreenFade::FadingOut:
    case sim::ScreenFade::FadingIn:
        break;
    }
    return "fading";
}

namespace {

std::string joined(const std::vector<std::string>& items) {
    std::string text;
    for (const std::string& item : items) {
        text += (text.empty() ? "" : ", ") + item;
    }
    return text.empty() ? "nothing" : text;
}

std::string blipText(const Snapshot& s) {
    return std::to_string(s.blips) + (s.blipsDaytimeOnly ? " (daytime-only)" : "");
}

} // namespace

// The lines follow the order of the tests below, not the order in which things happened. A value
// that changed and came back between the snapshots leaves no trace, and equal snapshots give an
// empty list.
std::vector<std::string> changes(const Snapshot& before, const Snapshot& after) {
    std::vector<std::string> lines;
    if (before.scriptRunning != after.scriptRunning) {
        lines.push_back(after.scriptRunning ? "script: running" : "script: stopped");
    }
    if (before.place != after.place) {
        lines.push_back("player: " + after.place);
    }
    if (before.offered != after.offered) {
        lines.push_back("prompts offered: " + joined(after.offered));
    }
    // The icon alone is enough to bring a line, which then repeats the unchanged text. With no
    // text the icon is not mentioned.
    if (before.hud != after.hud || before.icon != after.icon) {
        lines.push_back(after.hud.empty() ? "HUD: nothing"
                                          : "HUD: " + after.hud + (after.icon ? " with icon" : ""));
    }
    if (before.cash != after.cash) {
        lines.push_back("cash: " + money(before.cash) + " -> " + money(after.cash));
    }
    if (before.dead != after.dead) {
        lines.push_back(after.dead ? "player: dead" : "player: alive");
    }
    if (before.hour != after.hour) {
        lines.push_back("clock: hour " + std::to_string(after.hour));
    }
    if (before.date != after.date) {
        lines.push_back("clock: date " + after.date);
    }
    if (before.blips != after.blips || before.blipsDaytimeOnly != after.blipsDaytimeOnly) {
        lines.push_back("blips: " + blipText(after));
    }
    if (before.doors != after.doors) {
        lines.push_back("doors: " + after.doors);
    }
    if (before.task != after.task) {
        lines.push_back("player's task: " + after.task);
    }
    if (before.screen != after.screen) {
        lines.push_back("screen: " + after.screen);
    }
    if (before.hasControl != after.hasControl) {
        lines.push_back(after.hasControl ? "player: has control" : "player: no control");
    }
    // Only growth is reported, so a list that was emptied gives no line. If several lines were
    // added between the snapshots, just the last is shown; the feed below works the same way.
    if (after.spoken > before.spoken) {
        lines.push_back("player says: " + after.lastSpoken);
    }
    if (after.toasts > before.toasts) {
        lines.push_back("feed: " + after.lastToast);
    }
    return lines;
}

} // namespace teller
