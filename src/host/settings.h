#pragma once
// The settings file ".\Banks.ini", read once when the script starts.

#include <cstdint>

struct Settings {
    bool loseMoneyOnDeath = true;
    std::int32_t percentOfMoneyLostOnDeath = 1;
};

Settings readSettings();
// Each key's value in the log, and whether Banks.ini or the default gave it.
void logSettings();
