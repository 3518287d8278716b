#pragma once
// The settings file ".\Banks.ini", read once when the script starts.

#include <cstdint>

struct Settings {
    bool loseMoneyOnDeath = true;
    std::int32_t percentOfMoneyLostOnDeath = 1;
};

Settings readSettings();
