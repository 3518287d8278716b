// The weekly interest on a debt as a player meets it: the debt Banking.dat
// holds after game days pass, the third number the save writes beside the pair,
// and the statement lines in Teller.log.

#include "host/main_loop.h"
#include "native/game_date.h"
#include "sim/player.h"
#include "sim/sim.h"
#include "sim/world_sites.h"
#include "support/fixture.h"
#include "support/log_lines.h"

#include <gmock/gmock.h>

namespace {

template <class Case> std::string caseName(const ::testing::TestParamInfo<Case>& param) {
    return param.param.name;
}

// Day numbers counted from 1 January of year 1, kept here on purpose.
constexpr std::int32_t may14 = 693364;
const std::string may21 = std::to_string(may14 + 7);
const std::string may28 = std::to_string(may14 + 14);

constexpr const char* creditsOn = "[CREDIT]\r\nOFFER_CREDITS=1\r\n";
constexpr const char* noInterest = "[CREDIT]\r\nOFFER_CREDITS=1\r\nWEEKLY_INTEREST_PERCENT=0\r\n";

struct Date {
    std::int32_t year;
    std::int32_t month;
    std::int32_t day;
};

struct WeekCase {
    const char* name;
    const char* ini; // null: no Banks.ini
    std::string file;
    Date date;         // the game's date at the first save
    int daysLater;     // the days that pass before the second save
    std::string after; // Banking.dat after the second save
    // A line the log holds exactly once; with no statement line, "" for none.
    std::string logLine;
};

const std::string startsAWeek = "Weekly interest: the debt's week starts on 14 May 1899; the next "
                                "is due on 21 May 1899";

const WeekCase weekCases[] = {
    {"ADebtWithoutAWeekStartsOne",
     creditsOn,
     "0 330",
     {1899, 5, 14},
     0,
     "0 330 " + may21,
     startsAWeek},
    {"SixDaysChargeNothing",
     creditsOn,
     "0 330 " + may21,
     {1899, 5, 14},
     6,
     "0 330 " + may21,
     "Loaded Banking.dat cleanly: balance $0.00, credit $330, weekly interest due on 21 May 1899"},
    {"TheSeventhDayChargesAWeek",
     creditsOn,
     "0 330 " + may21,
     {1899, 5, 14},
     7,
     "0 347 " + may28,
     "Statement, 21 May 1899: weekly interest of $17 charged; debt $347"},
    {"AJumpOfManyWeeksChargesOne",
     creditsOn,
     "0 330 " + may21,
     {1899, 5, 14},
     110,
     "0 347 " + std::to_string(may14 + 117),
     "Statement, 1 September 1899: weekly interest of $17 charged; debt $347"},
    {"AnOlderGameSaveRestartsTheWeek",
     creditsOn,
     "0 330 " + may21,
     {1899, 5, 1},
     0,
     "0 330 " + std::to_string(may14 - 6),
     "Weekly interest: the game's date went back before the week began (an older game save?); "
     "no interest charged, the week starts again on 1 May 1899; the next is due on 8 May 1899"},
    {"ZeroPercentChargesNothing",
     noInterest,
     "0 330 " + may21,
     {1899, 5, 21},
     0,
     "0 330 " + may28,
     ""},
    {"TheDebtStopsAtItsCap",
     creditsOn,
     "0 21474830 " + may21,
     {1899, 5, 21},
     0,
     "0 21474836 " + may28,
     "Weekly interest: the debt has reached its cap of $21474836 and grows no further"},
    {"CreditsOffSaveThePairAlone", nullptr, "0 330 " + may21, {1899, 9, 1}, 0, "0 330", ""},
    {"NoDebtNoThirdNumber", creditsOn, "500 0 " + may21, {1899, 9, 1}, 0, "500 0", ""},
    {"AThirdNumberThatIsNoDayStartsAWeek",
     creditsOn,
     "0 330 -5",
     {1899, 5, 14},
     0,
     "0 330 " + may21,
     "Loaded Banking.dat in part (-5: the third number, the day the debt's weekly interest falls "
     "due, is no day number: ignored, the week starts again): balance $0.00, credit $330"},
    {"AnOddDateIsSaidOnceAndChargesNothing",
     creditsOn,
     "0 330 " + may21,
     {1899, 2, 30},
     0,
     "0 330 " + may21,
     "The game's date is an odd date (year 1899, month 2, day 30): no weekly interest is counted "
     "until it gives a real one"},
};

// Shown by its name in a failure.
void PrintTo(const WeekCase& c, std::ostream* out) {
    *out << c.name;
}

class WeeklyInterestTest : public GameTest, public ::testing::WithParamInterface<WeekCase> {};

// A new Banking.dat, as a load in a folder the player writes; two saves with the
// days passing between them.
TEST_P(WeeklyInterestTest, TheSavedDebtAndTheStatementFollowTheGameDays) {
    const WeekCase& c = GetParam();
    if (c.ini != nullptr) {
        writeFile("Banks.ini", c.ini);
    }
    // A new file, unless the pair must be written again: the second save rewrites
    // it only when the account changed.
    writeFile("Banking.dat", c.file);
    sim::setDate(c.date.year, c.date.month, c.date.day);
    loadModule();
    sim::runFrames(autosaveInterval);
    for (int i = 0; i < c.daysLater; ++i) {
        sim::turnDate(sim::world());
    }
    sim::runFrames(autosaveInterval);
    EXPECT_EQ(readFile("Banking.dat"), c.after);
    if (c.logLine.empty()) {
        EXPECT_EQ(logLinesStartingWith(workDir, "Statement"), 0);
    } else {
        EXPECT_EQ(logLinesStartingWith(workDir, c.logLine), 1) << c.logLine;
    }
}

INSTANTIATE_TEST_SUITE_P(Weeks, WeeklyInterestTest, ::testing::ValuesIn(weekCases),
                         caseName<WeekCase>);

struct AskCase {
    const char* name;
    const char* ini;
    const char* file;
    std::size_t dateReads; // over two saves
};

// The game's date is asked only in the frames that save, and only for a debt
// with credits on: nothing new is asked of the game otherwise.
const AskCase askCases[] = {
    {"ADebtWithCreditsOn", creditsOn, "0 330", 2},
    {"ADebtWithCreditsOff", nullptr, "0 330", 0},
    {"NoDebt", creditsOn, "500 0", 0},
    {"AnAmountOwedToThePlayer", creditsOn, "500 -30", 0},
};

// Shown by its name in a failure.
void PrintTo(const AskCase& c, std::ostream* out) {
    *out << c.name;
}

class DateAskedTest : public GameTest, public ::testing::WithParamInterface<AskCase> {};

TEST_P(DateAskedTest, OnlyTheSavesOfADebtAskTheDate) {
    const AskCase& c = GetParam();
    if (c.ini != nullptr) {
        writeFile("Banks.ini", c.ini);
    }
    writeFile("Banking.dat", c.file);
    sim::world().keepWholeTrace = true;
    loadModule();
    sim::runFrames(2 * autosaveInterval);
    for (const std::uint64_t hash :
         {native::ClockYear, native::ClockMonth, native::ClockDayOfMonth}) {
        EXPECT_EQ(sim::callsOf(hash).size(), c.dateReads);
    }
}

INSTANTIATE_TEST_SUITE_P(Debts, DateAskedTest, ::testing::ValuesIn(askCases), caseName<AskCase>);

} // namespace
