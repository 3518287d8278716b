#pragma once
// The weekly interest on a debt, counted in the game's days.

#include "native/game_date.h"

#include <cstdint>

// How many days a week of interest lasts.
constexpr std::int32_t interestWeekDays = 7;

// Whether a day can be a due day: a day of the calendar, or up to a week past its
// last one.
constexpr bool isDueDay(std::int32_t day) {
    return day >= firstDayNumber && day <= lastDayNumber + interestWeekDays;
}

// The most a debt grows to, in whole dollars: the debt in cents still fits the
// 32 bits the cash takes count in.
constexpr std::int32_t debtCapDollars = INT32_MAX / 100;

// A share of whole dollars, in percent, rounded up to whole dollars, in 64 bits so
// that no debt times a percent overflows: a week's interest and a weekly rate.
constexpr std::int64_t percentRoundedUp(std::int64_t dollars, std::int32_t percent) {
    return (dollars * percent + 99) / 100;
}

// A credit taken today starts the week: interest falls due a week later.
void startInterestWeek(std::int32_t today);
// No debt is left: no interest falls due.
void endInterestWeek();

// What a saving frame does with the week of a debt on the day it reads.
enum class InterestStep : std::uint8_t {
    WeekStarted,   // no week yet (a debt loaded without one): it starts today
    WeekRestarted, // today lies before the week's start (an older game save): it starts again
    NotDue,        // the week runs on
    Charged,       // the week is over: one week's interest charged, the next week starts
};

// One step of the interest, worked out without touching the account.
struct InterestOutcome {
    InterestStep step = InterestStep::NotDue;
    std::int32_t charged = 0; // dollars added to the debt
    std::int32_t debt = 0;    // the debt after the step
    std::int32_t dueDay = 0;  // the day the next interest falls due
    bool capped = false;      // the charge stopped at debtCapDollars
};

// The week's step for a debt of debt dollars (above 0) whose interest falls due
// on dueDay (0 for none), today being the day number today. However many weeks
// have passed since the due day, one week's interest is charged: a jump in time
// is no reason to charge many.
InterestOutcome interestStep(std::int32_t debt, std::int32_t dueDay, std::int32_t today,
                             std::int32_t weeklyPercent);

// In a frame that saves, before the save: with credits offered and a debt
// recorded, reads the game's date and charges the week's interest when it is
// due, with a line of the player's statement. Otherwise asks the game nothing.
void chargeWeeklyInterest(bool offerCredits, std::int32_t weeklyPercent);
