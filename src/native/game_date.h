#pragma once
// The game's calendar: the in-game date, and the day numbers that count whole
// days across months and years.

#include "native/log.h"

#include <cstdint>

namespace native {
// clang-format off: each hash beside its name in the public native references
constexpr std::uint64_t ClockYear = 0xE136DCA28C4A48BA;       // GET_CLOCK_YEAR
constexpr std::uint64_t ClockMonth = 0x2D44E8FC79EAB1AC;      // GET_CLOCK_MONTH
constexpr std::uint64_t ClockDayOfMonth = 0xDF2FD796C54480A5; // GET_CLOCK_DAY_OF_MONTH
// clang-format on
} // namespace native

// A date of the game's calendar, in the usual count: months 1 to 12, days from 1.
struct GameDate {
    std::int32_t year = 0;
    std::int32_t month = 0; // 1 to 12
    std::int32_t day = 0;   // 1 to the length of the month
};

// The first and last day numbers a date can have: 1 January of year 1 is day 1,
// 31 December 9999 the last.
constexpr std::int32_t firstDayNumber = 1;
constexpr std::int32_t lastDayNumber = 3652059;

// Today in the game. The game counts its months from 0; this counts them from 1.
GameDate readGameDate();
// Whether the date names a real day of years 1 to 9999.
bool validDate(const GameDate& date);
// The date's day number, counted from 1 January of year 1 as day 1; 0 for a date
// validDate refuses.
std::int32_t dayNumber(const GameDate& date);
// The date of a day number from firstDayNumber to lastDayNumber.
GameDate dateOfDay(std::int32_t day);
// "14 May 1899", as a player reads a date.
void appendDate(LogLine& line, const GameDate& date);
