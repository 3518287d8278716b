#pragma once
// The steps of a visit to the bank, as tests take them: the player's actions of
// sim/player.h with each failure reported to the test.

#include "sim/bank_counters.h"
#include "sim/player.h"
#include "sim/sim.h"

#include <cstdint>
#include <ostream>
#include <string>

// The player somewhere; nothing else changes.
void placePlayer(const Vec3& position);
// At counter i's anchor: within reach, yet a short walk from its stand spot.
void standAtCounter(int counter);
// Counter i's bank clerk targeted.
void targetClerk(int counter);
// Completes the prompt (it must be offered) and plays the frame that reports it.
void complete(const std::string& text);
// From no menu: the clerk targeted, "Banking", the walk, until the main menu shows.
void visitCounter(int counter);
// From the main menu.
void openDepositMenu();
// In the deposit menu: pays this much cash in.
void deposit(std::int64_t cents);
// The markup the HUD wraps around every text.
std::string hudMarkup(const std::string& text);

namespace sim {
// What the HUD shows, as a failed check prints it.
void PrintTo(const HudShown& shown, std::ostream* out);
} // namespace sim
