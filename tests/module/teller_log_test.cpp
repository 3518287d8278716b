// Teller.log as a player or a helper on a forum reads it: which version started,
// where it looks for its files, the settings and the account it found.

#include "host/main_loop.h"
#include "support/fixture.h"
#include "support/log_lines.h"

#include <gmock/gmock.h>

#include <filesystem>

#ifndef _WIN32
#include "sim/win32_standins.h"
#endif

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::StartsWith;

namespace {

class TellerLogTest : public GameTest {
protected:
    std::vector<std::string> lines() { return logLines(workDir); }
};

const std::string started = "Teller " TELLER_VERSION " started";

TEST_F(TellerLogTest, AFreshGameSaysWhatStartedWhereAndWithWhat) {
    loadModule();
    sim::runFrame();
    EXPECT_THAT(lines(),
                ElementsAre(started + " (the module loaded)",
                            "Working folder (Banks.ini, Banking.dat, Teller.log): " +
                                std::filesystem::current_path().string(),
                            "Setting LOSE_MONEY_ON_DEATH = 1 (the default: there is no Banks.ini)",
                            "Setting PERCENT_OF_MONEY_LOST_ON_DEATH = 1 (the default: there is "
                            "no Banks.ini)",
                            "No Banking.dat: balance 0 cents, credit 0 dollars"));
    sim::runFrames(autosaveInterval - 1);
    EXPECT_THAT(lines().back(), StartsWith("Saves go to Banking.dat.tmp, then replace"));
}

struct SettingsCase {
    const char* ini;
    const char* loseMoney;
    const char* percent;
};

const SettingsCase settingsCases[] = {
    {"[MISC]\r\nLOSE_MONEY_ON_DEATH=0\r\nPERCENT_OF_MONEY_LOST_ON_DEATH=2\r\n",
     "LOSE_MONEY_ON_DEATH = 0 (from Banks.ini)",
     "PERCENT_OF_MONEY_LOST_ON_DEATH = 2 (from Banks.ini)"},
    {"[MISC]\r\nLOSE_MONEY_ON_DEATH=1\r\n", "LOSE_MONEY_ON_DEATH = 1 (from Banks.ini)",
     "PERCENT_OF_MONEY_LOST_ON_DEATH = 1 (the default: Banks.ini does not set it)"},
    {"[OTHER]\r\nLOSE_MONEY_ON_DEATH=0\r\n",
     "LOSE_MONEY_ON_DEATH = 1 (the default: Banks.ini does not set it)",
     "PERCENT_OF_MONEY_LOST_ON_DEATH = 1 (the default: Banks.ini does not set it)"},
    {"[MISC]\r\nPERCENT_OF_MONEY_LOST_ON_DEATH=\r\n",
     "LOSE_MONEY_ON_DEATH = 1 (the default: Banks.ini does not set it)",
     "PERCENT_OF_MONEY_LOST_ON_DEATH = 1 (the default: Banks.ini does not set it)"},
};

TEST_F(TellerLogTest, EachSettingSaysWhetherBanksIniOrTheDefaultGaveIt) {
    for (const SettingsCase& c : settingsCases) {
        SCOPED_TRACE(c.ini);
        sim::resetWorld();
        writeFile("Banks.ini", c.ini);
        loadModule();
        sim::runFrame();
        EXPECT_THAT(lines(), Contains(std::string("Setting ") + c.loseMoney));
        EXPECT_THAT(lines(), Contains(std::string("Setting ") + c.percent));
    }
}

struct LoadCase {
    const char* file;
    const char* line;
};

const LoadCase loadCases[] = {
    {"5000 300", "Loaded Banking.dat cleanly: balance 5000 cents, credit 300 dollars"},
    {"\xEF\xBB\xBF 5000\r\n300\r\n",
     "Loaded Banking.dat cleanly: balance 5000 cents, credit 300 dollars"},
    {"", "Loaded Banking.dat in part (it holds no number: neither number read, the bank "
         "keeps what it held): balance 0 cents, credit 0 dollars"},
    {"abc 300", "Loaded Banking.dat in part (the balance is not a number: balance 0, credit not "
                "read, the bank keeps the one it held): balance 0 cents, credit 0 dollars; the "
                "original is kept aside before "
                "the first save"},
    {"99999999999 3", "Loaded Banking.dat in part (the balance is out of range: balance at its "
                      "limit, credit not read, the bank keeps the one it held): balance 2147483647 "
                      "cents, credit 0 dollars; "
                      "the original is kept aside before the first save"},
    {"500 ", "Loaded Banking.dat in part (it holds only the balance: credit not read, the bank "
             "keeps the one it held): "
             "balance 500 cents, credit 0 dollars"},
    {"12.75 300", "Loaded Banking.dat in part (the credit is not a number: credit 0): balance 12 "
                  "cents, credit 0 dollars; the original is kept aside before the first save"},
    {"5 -2147483649", "Loaded Banking.dat in part (the credit is out of range: credit at its "
                      "limit): balance 5 cents, credit -2147483648 dollars; the original is kept "
                      "aside before the first save"},
    {"5-3", "Loaded Banking.dat in part (no white space between the two numbers): balance 5 cents, "
            "credit -3 dollars"},
    {"5 3 4", "Loaded Banking.dat in part (text after the credit was ignored): balance 5 cents, "
              "credit 3 dollars; the original is kept aside before the first save"},
};

TEST_F(TellerLogTest, TheAccountLineSaysHowTheFileLoaded) {
    for (const LoadCase& c : loadCases) {
        SCOPED_TRACE(c.file);
        sim::resetWorld();
        writeFile("Banking.dat", c.file);
        loadModule();
        sim::runFrame();
        EXPECT_EQ(lines().at(4), c.line);
    }
}

TEST_F(TellerLogTest, RestartsAndReloadsAddToTheLogAndANewGameStartsItAnew) {
    loadModule();
    sim::runFrame();
    sim::restartScript();
    sim::runFrame();
    sim::unloadPlugin();
    loadModule();
    sim::runFrame();
    EXPECT_EQ(logLinesStartingWith(workDir, "Teller "), 3);
    EXPECT_EQ(lines().at(0), started + " (the module loaded)");
    EXPECT_THAT(lines(), Contains(started + " (the script started again, start 2 of this module)"));
    EXPECT_THAT(lines(), Contains(started + " (the module loaded again in the same game)"));

    sim::resetWorld();
    loadModule();
    sim::runFrame();
    EXPECT_EQ(logLinesStartingWith(workDir, "Teller "), 1);
    EXPECT_EQ(lines().at(0), started + " (the module loaded)");
}

TEST_F(TellerLogTest, NoLineInASteadyFrame) {
    loadModule();
    sim::runFrames(autosaveInterval);
    const std::string before = logBytes(workDir);
    sim::runFrames(autosaveInterval * 10);
    EXPECT_EQ(logBytes(workDir), before);
}

TEST_F(TellerLogTest, AFullLogTakesNoMoreLines) {
    loadModule();
    sim::runFrame();
    const std::string full(64 * 1024 - 60,
                           'x'); // room for a short line only under the cap (a copy)
    writeFile("Teller.log", full);
    sim::restartScript();
    sim::runFrames(autosaveInterval);
    EXPECT_EQ(logBytes(workDir), full);
}

TEST_F(TellerLogTest, ALogThatCannotBeWrittenChangesNothingElse) {
    std::filesystem::create_directories(workDir / "Teller.log");
    writeFile("Banking.dat", "5000 0");
    loadModule();
    sim::runFrames(autosaveInterval);
    EXPECT_EQ(readFile("Banking.dat"), "5000 0");
    EXPECT_TRUE(std::filesystem::is_directory(workDir / "Teller.log"));
}

#ifndef _WIN32
TEST_F(TellerLogTest, EveryLineGoesToTheDebuggerToo) {
    loadModule();
    sim::runFrames(autosaveInterval);
    std::vector<std::string> expected;
    for (const std::string& line : lines()) {
        expected.push_back(line + "\n");
    }
    EXPECT_EQ(sim::debugOutput(), expected);
}
#endif

} // namespace
