// The week of a debt's interest, step by step: when interest is charged, how
// much, and when the next week falls due.

#include "account/account.h"
#include "account/interest.h"

#include <gtest/gtest.h>

namespace {

template <class Case> std::string caseName(const ::testing::TestParamInfo<Case>& param) {
    return param.param.name;
}

// Day numbers as the calendar counts them from 1 January of year 1, kept here on
// purpose: 14 May 1899 is day 693364.
constexpr std::int32_t may14 = 693364;
constexpr std::int32_t may21 = may14 + 7;
constexpr std::int32_t debtCap = 21474836; // dollars: the most whose cents fit 32 bits

struct StepCase {
    const char* name;
    std::int32_t debt;
    std::int32_t dueDay;
    std::int32_t today;
    std::int32_t percent;
    InterestStep step;
    std::int32_t charged;
    std::int32_t dueAfter;
    bool capped;
};

const StepCase stepCases[] = {
    {"NoWeekYetStartsOneToday", 330, 0, may14, 5, InterestStep::WeekStarted, 0, may21, false},
    {"TheDayTheWeekStarted", 330, may21, may14, 5, InterestStep::NotDue, 0, may21, false},
    {"TheDayBeforeItIsDue", 330, may21, may21 - 1, 5, InterestStep::NotDue, 0, may21, false},
    {"OnTheSeventhDay", 330, may21, may21, 5, InterestStep::Charged, 17, may21 + 7, false},
    {"ManyWeeksLaterOneWeek", 330, may21, may21 + 700, 5, InterestStep::Charged, 17, may21 + 707,
     false},
    {"ADayBeforeTheWeekBegan", 330, may21, may14 - 1, 5, InterestStep::WeekRestarted, 0, may21 - 1,
     false},
    {"ZeroPercentChargesNothing", 330, may21, may21, 0, InterestStep::Charged, 0, may21 + 7, false},
    {"RoundsACentUp", 1, may21, may21, 1, InterestStep::Charged, 1, may21 + 7, false},
    {"AWholeDollarStaysWhole", 300, may21, may21, 5, InterestStep::Charged, 15, may21 + 7, false},
    {"AllOfItAtAHundredPercent", 1000000, may21, may21, 100, InterestStep::Charged, 1000000,
     may21 + 7, false},
    {"StopsAtTheCap", debtCap - 10, may21, may21, 5, InterestStep::Charged, 10, may21 + 7, true},
    {"AtTheCapNoMore", debtCap, may21, may21, 5, InterestStep::Charged, 0, may21 + 7, true},
    {"AboveTheCapNoMoreAndNoLess", INT32_MAX, may21, may21, 100, InterestStep::Charged, 0,
     may21 + 7, true},
};

// Shown by its name in a failure.
void PrintTo(const StepCase& c, std::ostream* out) {
    *out << c.name;
}

class InterestStepTest : public ::testing::TestWithParam<StepCase> {};

TEST_P(InterestStepTest, ChargesOneWeekAtMostAndSetsTheNextDueDay) {
    const StepCase& c = GetParam();
    const InterestOutcome outcome = interestStep(c.debt, c.dueDay, c.today, c.percent);
    EXPECT_EQ(outcome.step, c.step);
    EXPECT_EQ(outcome.charged, c.charged);
    EXPECT_EQ(outcome.debt, c.debt + c.charged);
    EXPECT_EQ(outcome.dueDay, c.dueAfter);
    EXPECT_EQ(outcome.capped, c.capped);
}

INSTANTIATE_TEST_SUITE_P(Weeks, InterestStepTest, ::testing::ValuesIn(stepCases),
                         caseName<StepCase>);

// A credit taken while the game gives an odd date (day number 0) starts no week,
// so the first save with a real date starts one instead of charging at once.
TEST(InterestWeekTest, ACreditOnAnOddDateLeavesTheWeekToTheFirstRealDate) {
    startInterestWeek(0);
    EXPECT_EQ(interestDueDay, 0);
    startInterestWeek(may14);
    EXPECT_EQ(interestDueDay, may21);
    endInterestWeek();
    EXPECT_EQ(interestDueDay, 0);
}

} // namespace
