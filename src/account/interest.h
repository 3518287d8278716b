#pragma once
// The weekly interest on a debt, counted in the game's days.

#include <cstdint>

// How many days a week of interest lasts.
constexpr std::int32_t interestWeekDays = 7;

// A credit taken today starts the week: interest falls due a week later.
void startInterestWeek(std::int32_t today);
// No debt is left: no interest falls due.
void endInterestWeek();
