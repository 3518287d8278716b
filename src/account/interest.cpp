/*
 * Moves a debt's weekly interest along with the game's calendar. chargeWeeklyInterest reads the
 * date and gives the account's values to interestStep, which works out the result without changing
 * them; the new debt and due day are then stored and the step is logged. A week is remembered only
 * by interestDueDay, where 0 means that none is running.
 */
#include "account/interest.h"

#include "account/account.h"
#include "account/account_log.h"
#include "native/game_date.h"
#include "native/log.h"

// A credit taken on an odd date (day 0) starts no week: the first save with a real
// date starts it, as for a debt loaded without one.
void startInterestWeek(std::int32_t today) {
    interestDueDay = today >= firstDayNumber ? today + interestWeekDays : 0;
}

void endInterestWeek() {
    interestDueDay = 0;
}

namespace {

// One week's interest, rounded up to whole dollars, and whether the cap cut it.
InterestOutcome charge(std::int32_t debt, std::int32_t weeklyPercent) {
    // A debt of 301 at 5 percent gives (1505 + 99) / 100 = 16 dollars. Near the cap of 21474836, a
    // debt of 21474830 has room for 6, so 6 is charged and capped is set. A debt at or above the
    // cap has room 0, so the charge is never negative on its account.
    InterestOutcome outcome;
    outcome.step = InterestStep::Charged;
    const std::int64_t interest = percentRoundedUp(debt, weeklyPercent);
    const std::int64_t room = debt >= debtCapDollars ? 0 : std::int64_t{debtCapDollars} - debt;
    outcome.capped = interest > room;
    outcome.charged = static_cast<std::int32_t>(outcome.capped ? room : interest);
    outcome.debt = debt + outcome.charged;
    return outcome;
}

} // namespace

InterestOutcome interestStep(std::int32_t debt, std::int32_t dueDay, std::int32_t today,
                             std::int32_t weeklyPercent) {
    InterestOutcome outcome;
    outcome.debt = debt;
    outcome.dueDay = dueDay;
    // With a due day of 107 the week began on day 100: day 99 restarts it, days 100 to 106 change
    // nothing, and day 107 or later charges.
    if (dueDay == 0) {
        outcome.step = InterestStep::WeekStarted;
    } else if (today < dueDay - interestWeekDays) {
        outcome.step = InterestStep::WeekRestarted;
    } else if (today >= dueDay) {
        outcome = charge(debt, weeklyPercent);
    } else {
        return outcome;
    }
    // The next week counts from today, not from the old due day: due on 107 but seen on 130, the
    // next is 137, so the weeks between are not charged later.
    outcome.dueDay = today + interestWeekDays;
    return outcome;
}

namespace {

// An odd date is said once while it lasts, not at every save.
bool oddDateLogged = false;

void logOddDate(const GameDate& date) {
    if (oddDateLogged) {
        return;
    }
    oddDateLogged = true;
    LogLine line;
    line << "The game's date is ";
    appendDate(line, date);
    line << ": no weekly interest is counted until it gives a real one";
    writeLog(line);
}

void logWeekStart(const GameDate& date, const InterestOutcome& outcome, const char* why) {
    LogLine line;
    line << "Weekly interest: " << why << " ";
    appendDate(line, date);
    line << "; the next is due on ";
    appendDate(line, dateOfDay(outcome.dueDay));
    writeLog(line);
}

void logCap() {
    LogLine line;
    line << "Weekly interest: the debt has reached its cap of $" << std::int64_t{debtCapDollars}
         << " and grows no further";
    writeLog(line);
}

void report(const GameDate& date, const InterestOutcome& outcome) {
    switch (outcome.step) {
    case InterestStep::WeekStarted:
        logWeekStart(date, outcome, "the debt's week starts on");
        break;
    case InterestStep::WeekRestarted:
        logWeekStart(date, outcome,
                     "the game's date went back before the week began (an older "
                     "game save?); no interest charged, the week starts again on");
        break;
    case InterestStep::NotDue:
        break;
    case InterestStep::Charged:
        // At a rate of 0 or a debt already at its cap nothing is added, so the statement gets no
        // entry.
        if (outcome.charged > 0) {
            logStatement(date, StatementEntry::InterestCharged, outcome.charged, outcome.debt);
        }
        if (outcome.capped) {
            logCap();
        }
        break;
    }
}

} // namespace

void chargeWeeklyInterest(bool offerCredits, std::int32_t weeklyPercent) {
    if (!offerCredits || creditAmount <= 0) {
        return;
    }
    const GameDate date = readGameDate();
    if (!validDate(date)) {
        logOddDate(date);
        return;
    }
    oddDateLogged = false;
    const InterestOutcome outcome =
        interestStep(creditAmount, interestDueDay, dayNumber(date), weeklyPercent);
    // Debt and due day are stored together: a raised debt with the old due day would be charged
    // again at the next save.
    creditAmount = outcome.debt;
    interestDueDay = outcome.dueDay;
    report(date, outcome);
}
