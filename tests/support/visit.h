#pragma once
// The steps of a visit to the bank, as tests take them: the player's actions of
// sim/player.h with each failure reported to the test.

#include "sim/bank_counters.h"
#include "sim/player.h"
#include "sim/sim.h"

#include "ui/prompt_table.h"

#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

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

// The texts of a menu's prompts in its order (mainMenuOrder, depositMenuOrder, ...),
// as the player sees them offered.
template <std::size_t N> std::vector<std::string> menuTexts(const std::array<PromptKey, N>& order) {
    std::vector<std::string> texts;
    for (PromptKey key : order) {
        texts.emplace_back(promptText(key));
    }
    return texts;
}

// "Deposits on INPUT_SPRINT": a prompt's text and its control, as a player sees them.
std::string textOnControl(const std::string& text, const std::string& control);
// The prompts offered now, each as textOnControl.
std::vector<std::string> offeredOnControls();
// A menu's prompts, each as textOnControl, from the prompt table.
template <std::size_t N>
std::vector<std::string> menuOnControls(const std::array<PromptKey, N>& order) {
    std::vector<std::string> offers;
    for (PromptKey key : order) {
        offers.push_back(textOnControl(promptText(key), promptSpec(key).control));
    }
    return offers;
}

namespace sim {
// What the HUD shows, as a failed check prints it.
void PrintTo(const HudShown& shown, std::ostream* out);
} // namespace sim
