#pragma once
// The account the bank keeps for the player, and its save file "Banking.dat".

#include <cstdint>

// Money the bank holds for the player, in cents.
extern std::int32_t bankBalance;
// The credit recorded for the player, in whole dollars.
extern std::int32_t creditAmount;
