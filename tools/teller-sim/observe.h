#pragma once
// What a player sees of the game between two steps, and how it changed.

#include "native/types.h"
#include "scenario.h"

#include <cstdint>
#include <string>
#include <vector>

namespace teller {

struct Snapshot {
    bool scriptRunning = false;
    std::vector<std::string> offered; // "Deposits [INPUT_SPRINT]"
    std::string hud;                  // the balance readout's text, "" when none is drawn
    bool icon = false;
    std::int64_t cash = 0;
    bool dead = false;
    std::int32_t hour = 0;
    std::string date;  // as clockText gives it
    std::string place; // "counter A", "near counter A's stand spot", "away"
    int blips = 0;
    bool blipsDaytimeOnly = false;
    std::string doors; // "untouched", "unlocked", "locked", "mixed"
    std::string task;  // "none", "walking", "scenario"
    std::size_t spoken = 0;
    std::string lastSpoken;
    std::size_t toasts = 0; // the game's feed toasts shown so far
    std::string lastToast;
    std::string screen;     // "clear", "fading", "faded"
    bool hasControl = true; // whether the player has control
};

Snapshot capture();
std::vector<std::string> changes(const Snapshot& before, const Snapshot& after);

// "$12.50", "-$2.50".
std::string money(std::int64_t cents);
// The HUD's main text line without its font markup; "" when nothing is drawn.
std::string shownHud();
// "HUD: $70", or "HUD: nothing": what `expect hud` and `until hud` compare.
std::string hudAsChecked();
// A clock reading as a scenario writes it, "1899-05-14", with the time of day
// after it ("1899-05-14 06:00") when it has one.
std::string clockText(const scenario::ClockReading& clock);
// The game's clock now, with the date and the time of day as the shape asks.
scenario::ClockReading clockNow(const scenario::ClockReading& shape);
// "counter A" when within a counter's reach, "away" otherwise.
std::string placeOf(const Vec3& position);
// Whether every live blip carries the daytime-only modifier.
bool blipsDaytimeOnly();
// The bank doors as the player finds them.
scenario::Doors doorsNow();
// "untouched", "unlocked", "locked", "mixed": the words of `expect doors`.
const char* doorsName(scenario::Doors doors);
// "none", "walking", "scenario": the words of `expect task`.
const char* taskName(sim::Activity activity);
int spokenCount(const std::string& line);
// "clear", "fading" (out or in), "faded" (fully dark): the words of `expect screen`.
const char* screenName(sim::ScreenFade fade);

} // namespace teller
