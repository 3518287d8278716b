#pragma once
// Money moving between the player's cash (held by the game) and the bank: the
// counter transactions and the loss of cash on death.

#include "host/settings.h"

#include <cstdint>

namespace native {
// clang-format off: each hash beside its name in the public native references
constexpr std::uint64_t GiveCash = 0xBC3422DC91667621;     // _MONEY_INCREMENT_CASH_BALANCE
constexpr std::uint64_t TakeCash = 0x466BC8769CF26A7A;     // _MONEY_DECREMENT_CASH_BALANCE
constexpr std::uint64_t PlayerIsDead = 0x2E9C3FCB6798F397; // IS_PLAYER_DEAD
// clang-format on
} // namespace native

// Adds cents to the player's cash.
void giveCash(std::int32_t cents);
// Takes cents from the player's cash; a negative amount is never asked of the game.
void takeCash(std::int32_t cents);

// Every completed money prompt moves its money, in a fixed order.
void runTransactions();
// Takes the share of cash the settings say, once per death.
void applyDeathPenalty(const Settings& settings, bool& deathHandled);
