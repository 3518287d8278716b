#pragma once
// The settings file ".\Banks.ini", read at each start of the script.

#include <cstdint>

// The two settings, read at start-up and never changed afterwards.
struct Settings {
    // "LOSE_MONEY_ON_DEATH" is not 0.
    bool loseMoneyOnDeath = true;
    // "PERCENT_OF_MONEY_LOST_ON_DEATH" as read: a divisor.
    std::int32_t percentOfMoneyLostOnDeath = 1;
};

// The keys of section "MISC", as a player's Banks.ini spells them.
inline constexpr const char* settingLoseMoneyOnDeath = "LOSE_MONEY_ON_DEATH";
inline constexpr const char* settingPercentLostOnDeath = "PERCENT_OF_MONEY_LOST_ON_DEATH";

// Reads both keys, each defaulting to 1 when missing.
Settings readSettings();
// Each key's value in the log, what it means for a death, and whether Banks.ini
// or the default gave it.
void logSettings(const Settings& settings);
