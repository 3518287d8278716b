// Teller.log as a player or a helper on a forum reads it: which version started,
// where it looks for its files, the settings and the account it found.

#include "folder_lock.h"
#include "host/main_loop.h"
#include "support/fixture.h"
#include "support/log_lines.h"
#include "support/visit.h"

#include <gmock/gmock.h>

#include <filesystem>

#ifndef _WIN32
#include "sim/win32_standins.h"
#endif

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::Not;
using ::testing::StartsWith;

namespace {

// Starts the module in a simulated game, once or several times, and compares the lines it leaves
// in Teller.log with the expected text. A test first puts Banks.ini or Banking.dat into the
// working folder, then loads the module and runs frames; lines() then reads the log back. Two
// tables drive the settings and the account tests, which start a new world for each row. Other
// tests put a folder where Teller.log belongs, so that lines pile up in memory, and remove it
// later to see them arrive. The index accountLine ties many checks to the exact number of start
// lines.
class TellerLogTest : public GameTest {
protected:
    std::vector<std::string> lines() { return logLines(workDir); }
};

// The literals and the macro are joined by the compiler, so TELLER_VERSION has to be a string
// literal. Each kind of start adds its own ending in brackets after this text.
const std::string started = "Teller " TELLER_VERSION " started";

// Only for a start without any Banks.ini. When the file exists but lacks the key, the log words
// the default differently, as the cases in settingsCases show.
std::string noFile(const char* line) {
    return std::string(line) + " (the default: there is no Banks.ini)";
}

// The start's lines before the account's: the version, the folder, the two death
// settings, the fourteen other number settings and the texts' line.
constexpr std::size_t accountLine = 4 + 14 + 1;

TEST_F(TellerLogTest, AFreshGameSaysWhatStartedWhereAndWithWhat) {
    loadModule();
    sim::runFrame();
    // ElementsAre fixes the text, the order and the number of lines: 19 before the account's line
    // and 20 in all. A new setting therefore has to be added here and counted in accountLine, or
    // the tests that index the log look at the wrong line.
    EXPECT_THAT(lines(),
                ElementsAre(started + " (the module loaded)",
                            "Working folder (Banks.ini, Banking.dat, Teller.log): " +
                                std::filesystem::current_path().string(),
                            "Setting LOSE_MONEY_ON_DEATH = 1: you lose cash when you die, as "
                            "much as PERCENT_OF_MONEY_LOST_ON_DEATH says (the default: there is "
                            "no Banks.ini)",
                            "Setting PERCENT_OF_MONEY_LOST_ON_DEATH = 1: a death takes all your "
                            "cash (the default: there is no Banks.ini)",
                            noFile("Setting OFFER_CREDITS = 0: no credits"),
                            noFile("Setting WEEKLY_INTEREST_PERCENT = 5: percent added to a debt "
                                   "each week"),
                            noFile("Setting RATE_PERCENT = 10: percent of the debt one weekly "
                                   "rate pays"),
                            noFile("Setting OPEN_HOUR = 6: the banks open at this hour"),
                            noFile("Setting LAST_OPEN_HOUR = 23: the last hour the banks are open"),
                            noFile("Setting LOCK_DOORS = 1: closed banks lock their doors"),
                            noFile("Setting WAIT_UNTIL_MORNING = 0: no waiting for the morning"),
                            noFile("Setting SHOW_BLIPS = 1: the banks are on the map"),
                            noFile("Setting CASH_OUT_SMALL = 10: dollars of the small cash-out"),
                            noFile("Setting CASH_OUT_MEDIUM = 50: dollars of the medium cash-out"),
                            noFile("Setting CASH_OUT_LARGE = 200: dollars of the large cash-out"),
                            noFile("Setting CREDIT_SMALL = 300: dollars of the small credit"),
                            noFile("Setting CREDIT_MEDIUM = 1000: dollars of the medium credit"),
                            noFile("Setting CREDIT_LARGE = 5000: dollars of the large credit"),
                            "Texts as built in (there is no Banks.ini): WaitUntilMorning, "
                            "Banking, Investments, Credits, Deposits, Back, CashInAll, CashOut10, "
                            "CashOut50, CashOut200, CashOutAll, PayOffDebt, PayWeeklyRate, "
                            "Credit300, Credit1000, Credit5000, Debt, SaveWarning",
                            "No Banking.dat: balance $0.00, credit $0"));
    // One frame has already run, so this completes the first save interval. The save's line must
    // then be the last one; only its beginning is compared.
    sim::runFrames(autosaveInterval - 1);
    EXPECT_THAT(lines().back(), StartsWith("Saves go to Banking.dat.tmp, then replace"));
}

// One Banks.ini and the two death setting lines it must lead to. Both expected texts leave out the
// leading "Setting ", which the test adds; only loseMoney goes through withMeaning, so a "%s" in
// percent would stay as it is.
struct SettingsCase {
    const char* ini;
    const char* loseMoney;
    const char* percent;
};

// What a death does, as the player reads it beside each value.
const char* const losesCash =
    ": you lose cash when you die, as much as PERCENT_OF_MONEY_LOST_ON_DEATH says";

// The cases cover where a value comes from as well as what it means. A key in another section and
// a key with nothing after the "=" both count as not set, so the default 1 applies. Any
// LOSE_MONEY_ON_DEATH other than 0 means yes, as 7 shows. The percent key reads as a divisor: 1
// takes all, 2 takes half, 10 takes 1/10, while 0 and -3 take nothing.
const SettingsCase settingsCases[] = {
    {"[MISC]\r\nLOSE_MONEY_ON_DEATH=0\r\nPERCENT_OF_MONEY_LOST_ON_DEATH=2\r\n",
     "LOSE_MONEY_ON_DEATH = 0: you keep your cash when you die (from Banks.ini)",
     "PERCENT_OF_MONEY_LOST_ON_DEATH = 2: not used, as LOSE_MONEY_ON_DEATH is 0 (from Banks.ini)"},
    {"[MISC]\r\nLOSE_MONEY_ON_DEATH=1\r\n", "LOSE_MONEY_ON_DEATH = 1%s (from Banks.ini)",
     "PERCENT_OF_MONEY_LOST_ON_DEATH = 1: a death takes all your cash (the default: Banks.ini "
     "does not set it)"},
    {"[OTHER]\r\nLOSE_MONEY_ON_DEATH=0\r\n",
     "LOSE_MONEY_ON_DEATH = 1%s (the default: Banks.ini does not set it)",
     "PERCENT_OF_MONEY_LOST_ON_DEATH = 1: a death takes all your cash (the default: Banks.ini "
     "does not set it)"},
    {"[MISC]\r\nPERCENT_OF_MONEY_LOST_ON_DEATH=\r\n",
     "LOSE_MONEY_ON_DEATH = 1%s (the default: Banks.ini does not set it)",
     "PERCENT_OF_MONEY_LOST_ON_DEATH = 1: a death takes all your cash (the default: Banks.ini "
     "does not set it)"},
    {"[MISC]\r\nPERCENT_OF_MONEY_LOST_ON_DEATH=2\r\n",
     "LOSE_MONEY_ON_DEATH = 1%s (the default: Banks.ini does not set it)",
     "PERCENT_OF_MONEY_LOST_ON_DEATH = 2: a death takes half your cash (from Banks.ini)"},
    {"[MISC]\r\nLOSE_MONEY_ON_DEATH=7\r\nPERCENT_OF_MONEY_LOST_ON_DEATH=10\r\n",
     "LOSE_MONEY_ON_DEATH = 7%s (from Banks.ini)",
     "PERCENT_OF_MONEY_LOST_ON_DEATH = 10: a death takes 1/10 of your cash (from Banks.ini)"},
    {"[MISC]\r\nPERCENT_OF_MONEY_LOST_ON_DEATH=0\r\n",
     "LOSE_MONEY_ON_DEATH = 1%s (the default: Banks.ini does not set it)",
     "PERCENT_OF_MONEY_LOST_ON_DEATH = 0: a death takes none of your cash (from Banks.ini)"},
    {"[MISC]\r\nPERCENT_OF_MONEY_LOST_ON_DEATH=-3\r\n",
     "LOSE_MONEY_ON_DEATH = 1%s (the default: Banks.ini does not set it)",
     "PERCENT_OF_MONEY_LOST_ON_DEATH = -3: a death takes none of your cash (from Banks.ini)"},
};

// "%s" in a case stands for the meaning of a LOSE_MONEY_ON_DEATH that is not 0.
std::string withMeaning(const char* text) {
    std::string line = text;
    // Replaces the first "%s" only. "LOSE_MONEY_ON_DEATH = 7%s (from Banks.ini)" gets losesCash
    // between the 7 and the bracket. The case with the value 0 has no "%s", since its meaning is
    // different and written out, and comes back unchanged.
    const std::size_t at = line.find("%s");
    return at == std::string::npos ? line : line.replace(at, 2, losesCash);
}

TEST_F(TellerLogTest, EachSettingSaysWhatItMeansAndWhetherBanksIniOrTheDefaultGaveIt) {
    for (const SettingsCase& c : settingsCases) {
        // Names the failing row by its ini text, as all rows share the two checks below.
        SCOPED_TRACE(c.ini);
        // Without a new world the next load would count as another load in the same game, and its
        // lines would be added after those of the row before. Contains could then be met by an old
        // line.
        sim::resetWorld();
        writeFile("Banks.ini", c.ini);
        loadModule();
        sim::runFrame();
        EXPECT_THAT(lines(), Contains("Setting " + withMeaning(c.loseMoney)));
        EXPECT_THAT(lines(), Contains(std::string("Setting ") + c.percent));
    }
}

// The exact bytes of a Banking.dat and the whole account line they must give. The balance is in
// cents, so "7 0" reads as $0.07. A number out of range stops at the 32-bit limit: 99999999999
// becomes 2147483647 cents, or $21474836.47, and the credit after it is not read. In "5-3" the
// minus ends the first number and begins the second, which gives $0.05 and $-3.
struct LoadCase {
    const char* file;
    const char* line;
};

// Amounts in dollars: the balance with its cents, the credit in whole dollars.
const LoadCase loadCases[] = {
    {"5000 300", "Loaded Banking.dat cleanly: balance $50.00, credit $300"},
    {"\xEF\xBB\xBF 5000\r\n300\r\n", "Loaded Banking.dat cleanly: balance $50.00, credit $300"},
    {"7 0", "Loaded Banking.dat cleanly: balance $0.07, credit $0"},
    {"-50 0", "Loaded Banking.dat cleanly: balance $-0.50, credit $0"},
    {"-2147483648 -2147483648",
     "Loaded Banking.dat cleanly: balance $-21474836.48, credit $-2147483648"},
    {"", "Loaded Banking.dat in part (it holds no number: neither number read, the bank "
         "keeps what it held): balance $0.00, credit $0"},
    {"abc 300", "Loaded Banking.dat in part (the balance is not a number: balance 0, credit not "
                "read, the bank keeps the one it held): balance $0.00, credit $0; the original "
                "is kept aside before the first save"},
    {"99999999999 3", "Loaded Banking.dat in part (the balance is out of range: balance at its "
                      "limit, credit not read, the bank keeps the one it held): balance "
                      "$21474836.47, credit $0; the original is kept aside before the first save"},
    {"500 ", "Loaded Banking.dat in part (it holds only the balance: credit not read, the bank "
             "keeps the one it held): balance $5.00, credit $0"},
    {"12.75 300", "Loaded Banking.dat in part (12.75: the balance is in cents and has no decimal "
                  "point; the point ends it, and the credit after it reads as no number: credit "
                  "0): balance $0.12, credit $0; the original is kept aside before the first save"},
    {"-0.5", "Loaded Banking.dat in part (-0.5: the balance is in cents and has no decimal "
             "point; the point ends it, and the credit after it reads as no number: credit 0): "
             "balance $0.00, credit $0; the original is kept aside before the first save"},
    {"5000 300.00", "Loaded Banking.dat in part (300.00: the credit is in whole dollars and has "
                    "no decimal point; the point ends it): balance $50.00, credit $300; the "
                    "original is kept aside before the first save"},
    {"5 -2147483649", "Loaded Banking.dat in part (the credit is out of range: credit at its "
                      "limit): balance $0.05, credit $-2147483648; the original is kept "
                      "aside before the first save"},
    {"5-3", "Loaded Banking.dat in part (no white space between the two numbers): balance $0.05, "
            "credit $-3"},
    {"5 3 x", "Loaded Banking.dat in part (text after the credit was ignored): balance $0.05, "
              "credit $3; the original is kept aside before the first save"},
    // A third number is the day the debt's interest falls due, shown only with credits on.
    {"5 3 693700", "Loaded Banking.dat cleanly: balance $0.05, credit $3"},
    {"5 3 0", "Loaded Banking.dat in part (0: the third number, the day the debt's weekly "
              "interest falls due, is no day number: ignored, the week starts again): balance "
              "$0.05, credit $3"},
    {"5 3 693700 4", "Loaded Banking.dat in part (text after the third number was ignored): "
                     "balance $0.05, credit $3; the original is kept aside before the first save"},
};

TEST_F(TellerLogTest, TheAccountLineSaysHowTheFileLoaded) {
    for (const LoadCase& c : loadCases) {
        SCOPED_TRACE(c.file);
        // Each row needs a game of its own: in the same game the log would go on from the row
        // before, and accountLine would still point into the first start.
        sim::resetWorld();
        writeFile("Banking.dat", c.file);
        loadModule();
        sim::runFrame();
        // The whole line is compared, so a row without "the original is kept aside" also proves
        // that the note is absent. The index holds because no Banks.ini is written here, which
        // keeps the texts to a single line. With a log that is too short, at() throws and the test
        // fails instead of reading past the end.
        EXPECT_EQ(lines().at(accountLine), c.line);
    }
}

// Before the first save of a new player: the deposit is only in the unsaved pair.
TEST_F(TellerLogTest, AStartWithNoFileThatTakesOverTheUnsavedBalanceSaysSoInOneLine) {
    loadModule();
    visitCounter(0);
    openDepositMenu();
    deposit(2000);
    // If the visit had lasted until a save, the second start would read the balance from the file
    // and the takeover would not be tested.
    ASSERT_FALSE(fileExists("Banking.dat")) << "the test needs a deposit not yet saved";
    // Unloading and loading with no new world between them keeps the game going, which is what
    // lets the unsaved balance survive.
    sim::unloadPlugin();
    loadModule();
    sim::runFrame();
    const auto all = lines();
    // The log still holds the first start, so the second one is found by its heading; accountLine
    // is then counted from there.
    const auto secondStart =
        std::find(all.begin(), all.end(), started + " (the module loaded again in the same game)");
    // Must stop the test here: adding accountLine to the end iterator would leave the vector's
    // range.
    ASSERT_NE(secondStart, all.end());
    // The range runs from the second start's account line to the end of the log. ElementsAre with
    // one element therefore also proves that nothing was logged after it. The 2000 cents deposited
    // show as $20.00.
    EXPECT_THAT(std::vector<std::string>(secondStart + accountLine, all.end()),
                ElementsAre("No Banking.dat yet; took over the balance the run before had not "
                            "saved (the script restarted, or Teller was loaded again): balance "
                            "$20.00, credit $0"));
}

TEST_F(TellerLogTest, RestartsAndReloadsAddToTheLogAndANewGameStartsItAnew) {
    loadModule();
    sim::runFrame();
    // A script restart leaves the module loaded, hence "start 2 of this module". The unload and
    // load further down make a fresh module in the same game, which has its own wording.
    sim::restartScript();
    sim::runFrame();
    sim::unloadPlugin();
    loadModule();
    sim::runFrame();
    // "Teller " with its space begins only the heading of a start, so this counts starts: the
    // load, the restart and the reload.
    EXPECT_EQ(logLinesStartingWith(workDir, "Teller "), 3);
    EXPECT_EQ(lines().at(0), started + " (the module loaded)");
    EXPECT_THAT(lines(), Contains(started + " (the script started again, start 2 of this module)"));
    EXPECT_THAT(lines(), Contains(started + " (the module loaded again in the same game)"));

    sim::resetWorld();
    loadModule();
    sim::runFrame();
    // A count of 1 shows that the new game dropped the three earlier headings instead of adding a
    // fourth.
    EXPECT_EQ(logLinesStartingWith(workDir, "Teller "), 1);
    EXPECT_EQ(lines().at(0), started + " (the module loaded)");
}

TEST_F(TellerLogTest, NoLineInASteadyFrame) {
    loadModule();
    // The first interval must be over before the log is copied, because the first save adds a line
    // of its own.
    sim::runFrames(autosaveInterval);
    const std::string before = logBytes(workDir);
    // Ten more intervals take in several saves, so a line repeated at each save would show up as
    // well as one logged in each frame.
    sim::runFrames(autosaveInterval * 10);
    EXPECT_EQ(logBytes(workDir), before);
}

TEST_F(TellerLogTest, AFullLogTakesNoMoreLines) {
    loadModule();
    sim::runFrame();
    // Leaves 60 bytes below the cap of 65536. The restart's heading needs more: 7 for "Teller ", 8
    // for " started" and 51 for its ending make 66 even before the version is added. As the file
    // must stay the same to the byte, no shorter line that follows may slip into the gap either.
    const std::string full(64 * 1024 - 60,
                           'x'); // room for a short line only under the cap (a copy)
    writeFile("Teller.log", full);
    sim::restartScript();
    sim::runFrames(autosaveInterval);
    EXPECT_EQ(logBytes(workDir), full);
}

// The lines a start logs while no Teller.log can be made are held until one can,
// and come first: the version, the folder, the settings, the load.
void expectTheStartLinesFirst(const std::vector<std::string>& lines, const std::string& load) {
    // The checks read up to index accountLine + 2, so at least 22 lines are needed. A failed
    // ASSERT leaves only this helper and not the test that called it, which is why the callers do
    // nothing after it.
    ASSERT_GE(lines.size(), accountLine + 3) << ::testing::PrintToString(lines);
    EXPECT_EQ(lines[0], started + " (the module loaded)");
    EXPECT_THAT(lines[1], StartsWith("Working folder "));
    EXPECT_THAT(lines[2], StartsWith("Setting LOSE_MONEY_ON_DEATH = 1"));
    EXPECT_THAT(lines[3], StartsWith("Setting PERCENT_OF_MONEY_LOST_ON_DEATH = 1"));
    // Index 18, the last line before the account's. Finding the texts' line there shows that none
    // of the settings between was lost, without listing them again.
    EXPECT_THAT(lines[accountLine - 1], StartsWith("Texts as built in"));
    EXPECT_EQ(lines[accountLine], load);
    // The first interval's save fails and the second one's works. These two lines directly after
    // the load show that the held lines kept the order in which they were logged.
    EXPECT_THAT(lines[accountLine + 1], StartsWith("Save failed"));
    EXPECT_THAT(lines[accountLine + 2], StartsWith("Saves work again"));
}

// A game under Program Files: the folder takes no new file, neither Teller.log nor
// Banking.dat, until the player gives it the rights during the game.
TEST_F(TellerLogTest, AFolderMadeWritableMidGameGetsALogThatBeginsWithTheStart) {
    if (!teller::forbidNewFiles(workDir, true)) {
        // The lock is undone even when it had no effect, so that the skipped test does not leave
        // the folder changed.
        teller::forbidNewFiles(workDir, false);
        GTEST_SKIP() << "this system lets the process make files in a locked folder";
    }
    loadModule();
    sim::runFrames(autosaveInterval);
    // Only noted here and asserted after the unlock. An ASSERT at this point would end the test
    // with the folder still locked.
    const bool stillLocked = !fileExists("Teller.log") && !fileExists("Banking.dat");
    ASSERT_TRUE(teller::forbidNewFiles(workDir, false));
    ASSERT_TRUE(stillLocked);
    // The next save is the first one that can make files, so it is here that both Banking.dat and
    // the held log lines appear.
    sim::runFrames(autosaveInterval);
    EXPECT_EQ(readFile("Banking.dat"), "0 0");
    expectTheStartLinesFirst(lines(), "No Banking.dat: balance $0.00, credit $0");
}

// The same on any system: a folder in the way of Teller.log, and a read-only
// Banking.dat, both put right during the game.
TEST_F(TellerLogTest, ALogThatCanBeMadeOnlyLaterBeginsWithTheStart) {
    // A directory of that name cannot be opened as a file to write, whatever rights the process
    // has.
    std::filesystem::create_directories(workDir / "Teller.log");
    writeFile("Banking.dat", "5000 0");
    // Only the right to write is taken away. The file can still be read, so the load succeeds with
    // 5000 cents, $50.00, while the save fails.
    std::filesystem::permissions(workDir / "Banking.dat", std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
    loadModule();
    sim::runFrames(autosaveInterval);
    std::filesystem::remove(workDir / "Teller.log");
    std::filesystem::permissions(workDir / "Banking.dat", std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
    // Both obstacles have to be gone before this interval, whose save logs the recovery that the
    // helper looks for.
    sim::runFrames(autosaveInterval);
    expectTheStartLinesFirst(lines(), "Loaded Banking.dat cleanly: balance $50.00, credit $0");
}

// A Banks.ini that sets every key, each text at its longest, still fits in what
// memory holds: no start line is lost while the log cannot be made.
TEST_F(TellerLogTest, AStartWithEverySettingSetKeepsAllItsLinesUntilTheLogCanBeMade) {
    std::string ini = "[MISC]\r\nLOSE_MONEY_ON_DEATH=1\r\nPERCENT_OF_MONEY_LOST_ON_DEATH=1\r\n";
    // Each key gets its section's header again, so the rows need not be sorted by section.
    for (const NumberKey& row : numberKeys) {
        ini += std::string("[") + row.section + "]\r\n" + row.key + "=1\r\n";
    }
    ini += "[TEXT]\r\n";
    for (const PromptSpec& spec : promptSpecs) {
        ini += std::string(spec.key) + "=" + std::string(63, 'w') + "\r\n";
    }
    // These two texts are not in promptSpecs and are added by hand; they are the "+ 2" in the
    // count below.
    ini += "Debt=" + std::string(63, 'w') + "\r\nSaveWarning=" + std::string(63, 'w') + "\r\n";
    writeFile("Banks.ini", ini);
    std::filesystem::create_directories(workDir / "Teller.log");
    loadModule();
    sim::runFrames(autosaveInterval);
    std::filesystem::remove(workDir / "Teller.log");
    sim::runFrames(autosaveInterval);
    const auto all = lines();
    EXPECT_EQ(all.front(), started + " (the module loaded)");
    // One line for each text that is set. The space in "Text " keeps the summary line "Texts as
    // built in" out of the count.
    EXPECT_EQ(logLinesStartingWith(workDir, "Text "), promptCount + 2);
    EXPECT_THAT(all, Contains(StartsWith("No Banking.dat")));
    // The note about lines that did not fit would be the sign that the start outgrew the memory
    // kept for it. A new setting or a longer text can make this fail.
    EXPECT_THAT(all,
                Not(Contains(EndsWith("did not fit in memory; the debugger's output has them)"))));
}

// Memory holds the first few kilobytes; what does not fit is counted, and the
// held lines reach the file at the next save even when it logs nothing itself.
TEST_F(TellerLogTest, LinesBeyondWhatMemoryHoldsAreCountedAndTheFirstStayFirst) {
    std::filesystem::create_directories(workDir / "Teller.log");
    loadModule();
    // Each restart logs a start's lines once more, and forty of them come to far more than the
    // 8192 bytes that are held.
    for (int restart = 0; restart < 40; ++restart) {
        sim::restartScript();
        sim::runFrame();
    }
    sim::runFrames(autosaveInterval);
    std::filesystem::remove(workDir / "Teller.log");
    sim::runFrames(autosaveInterval);
    const auto all = lines();
    // With two lines or more, front() and back() are different lines, so the first heading and the
    // closing note are checked separately.
    ASSERT_GE(all.size(), 2u);
    EXPECT_EQ(all.front(), started + " (the module loaded)");
    EXPECT_THAT(all.back(), StartsWith("("));
    // The number of lost lines stands between the bracket and this ending. It is left open, as it
    // changes with the length of the start lines.
    EXPECT_THAT(all.back(), EndsWith(" more lines came while Teller.log could not be written and "
                                     "did not fit in memory; the debugger's output has them)"));
    // The 200 bytes on top are room for the closing note, which is written in addition to the held
    // lines.
    EXPECT_LE(logBytes(workDir).size(), 8192u + 200u); // the held buffer's size, a copy
}

TEST_F(TellerLogTest, ALogThatCannotBeWrittenChangesNothingElse) {
    std::filesystem::create_directories(workDir / "Teller.log");
    writeFile("Banking.dat", "5000 0");
    loadModule();
    sim::runFrames(autosaveInterval);
    // The file has the same two numbers after a save interval, so the blocked log disturbed
    // neither the load nor the save.
    EXPECT_EQ(readFile("Banking.dat"), "5000 0");
    // The module may not clear the way for its log by removing or replacing what stands there.
    EXPECT_TRUE(std::filesystem::is_directory(workDir / "Teller.log"));
}

#ifndef _WIN32
TEST_F(TellerLogTest, EveryLineGoesToTheDebuggerToo) {
    loadModule();
    sim::runFrames(autosaveInterval);
    std::vector<std::string> expected;
    // Each line goes to the debugger with its newline, while logLines gives it without one.
    // Comparing the whole lists also covers the order, and finds a line that reached only one of
    // the two places.
    for (const std::string& line : lines()) {
        expected.push_back(line + "\n");
    }
    EXPECT_EQ(sim::debugOutput(), expected);
}
#endif

} // namespace
