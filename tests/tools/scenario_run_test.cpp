// Scenarios played on the built plug-in: the waits that look at what the game
// shows, and every counter of the table reached by its letter.

#include "folder_lock.h"
#include "line_parser.h"
#include "play_in_folder.h"
#include "runner.h"
#include "scenario.h"

#include "account/account.h"
#include "sim/game_folder.h"
#include "world/counters.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

namespace fs = std::filesystem;

// What a run of a scenario came to, step by step.
struct Played {
    teller::Outcome outcome;
    std::vector<std::string> failures;    // "expected ... / seen ..." of every failed step
    std::vector<std::uint64_t> ends;      // each step's last frame, 0 if it played none
    std::vector<std::string> notModelled; // "line N: why" of a step not modelled here
};

void keep(const teller::Step& step, void* context) {
    auto& played = *static_cast<Played*>(context);
    played.ends.push_back(step.lastFrame);
    for (const teller::Failure& failure : step.failures) {
        played.failures.push_back(failure.expected + " / " + failure.seen);
    }
    if (!step.notModelled.empty()) {
        played.notModelled.push_back("line " + std::to_string(step.action->line) + ": " +
                                     step.notModelled);
    }
}

// Plays the scenario in a game folder of its own, made ready by `prepare` if given.
Played play(const std::string& text, void (*prepare)(const fs::path&) = nullptr) {
    Played played;
    FolderSteps steps;
    if (prepare != nullptr) {
        steps.before = prepare;
    }
    played.outcome = playInFreshFolder("scenario-run", text, {}, keep, &played, steps);
    return played;
}

TEST(ScenarioRun, VisitsEveryCounterOfTheTableByItsLetter) {
    for (int row = 0; row < counterCount; ++row) {
        const std::string letter(1, scenario::counterLetterOf(row));
        SCOPED_TRACE("counter " + letter);
        const Played played =
            play("hour 12\nplace " + letter + "\nstart\ntarget clerk " + letter +
                 "\nframes 1\ncomplete Banking\ntarget none\nuntil arrived max 600\n"
                 "frames 1\nexpect menu main\nplace away\nframes 1\n"
                 "expect blips all\n");
        EXPECT_THAT(played.failures, IsEmpty());
        EXPECT_EQ(played.outcome.passed, 2);
    }
}

TEST(ScenarioRun, UntilSavedWaitsForTheNextWriteNotTheLastOne) {
    // A fresh account's first save writes "0 0". The file is edited before the
    // second, which writes the same pair again one autosave interval later (a
    // pair the file still holds is not written) and is waited for all the same.
    const Played played = play("start\nuntil saved\nexpect file \"0 0\"\nframes 1\n"
                               "write Banking.dat \"1 1\"\nuntil saved\nexpect file \"0 0\"\n");
    EXPECT_THAT(played.failures, IsEmpty());
    ASSERT_EQ(played.ends.size(), 7u);
    const std::uint64_t first = played.ends[1];
    EXPECT_GT(first, 0u);
    EXPECT_EQ(played.ends[5], 2 * first) << "the second save comes as late after the first as "
                                            "the first after the start";
}

TEST(ScenarioRun, AWaitThatRunsOutStopsTheRunSayingWhatItSaw) {
    struct Case {
        const char* wait;
        const char* seen;
    };
    const Case cases[] = {
        {"until saved max 5", "no save; stopped at frame 5"},
        {"until hud \"$1\" max 5", "HUD: nothing; stopped at frame 5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wait);
        const Played played =
            play(std::string("place away\nstart\n") + c.wait + "\nexpect frame 5\n");
        EXPECT_EQ(played.outcome.failed, 1);
        ASSERT_EQ(played.failures.size(), 1u);
        EXPECT_THAT(played.failures[0], HasSubstr(c.seen));
        EXPECT_EQ(played.outcome.passed, 0); // nothing after it runs
    }
}

// A folder in the place of Banking.dat, which no scenario can write or remove.
void folderAsSaveFile(const fs::path& folder) {
    fs::create_directories(folder / "Banking.dat" / "inside");
}

TEST(ScenarioRun, AGameFileThatCannotBeWrittenOrRemovedFailsItsStep) {
    const Played played = play("write Banking.dat \"5000 0\"\nremove Banking.dat\n"
                               "write Banks.ini \"[MISC]\"\n",
                               folderAsSaveFile);
    ASSERT_EQ(played.failures.size(), 2u);
    EXPECT_THAT(played.failures[0], HasSubstr("Banking.dat written / "));
    EXPECT_THAT(played.failures[1], HasSubstr("Banking.dat removed / "));
    EXPECT_EQ(played.outcome.failed, 2);
}

// The frame count only goes on: a wait for a frame already played is a scenario
// that miscounts its frames, and says so; the frame it is at passes at once.
TEST(ScenarioRun, AWaitForAFrameAlreadyPlayedFailsItsStep) {
    const Played played = play("start\nframes 3\nuntil frame 2\nuntil frame 3\nexpect frame 3\n");
    EXPECT_THAT(played.failures,
                ::testing::ElementsAre("frame 2 still to come / frame 3 played already"));
    EXPECT_EQ(played.outcome.passed, 1); // the run goes on after it
    ASSERT_EQ(played.ends.size(), 5u);
    EXPECT_EQ(played.ends[2], 0u); // neither wait plays a frame
    EXPECT_EQ(played.ends[3], 0u);
}

// A damaged save file is kept aside before the first save replaces it, and the
// log says so: both are what a player sends when asking why a balance changed.
// Each `ini` replaces its own section and leaves the rest of Banks.ini as it was.
TEST(ScenarioRun, AnIniStepReplacesItsSectionAndKeepsTheOthers) {
    std::string banksIni;
    FolderSteps steps;
    steps.before = [](const fs::path& folder) {
        std::ofstream(folder / "Banks.ini", std::ios::binary)
            << "; mine\r\n[MISC]\r\nLOSE_MONEY_ON_DEATH=0\r\n[Credit]\r\nRATE_PERCENT=50\r\n"
               "[TEXT]\r\nBack=Zur\xC3\xBC"
               "ck";
    };
    steps.after = [&](const fs::path& folder) {
        banksIni = sim::readWholeFile(folder / "Banks.ini").value_or("");
    };
    Played played;
    played.outcome = playInFreshFolder("scenario-run",
                                       "ini [CREDIT] OFFER_CREDITS=1\n"
                                       "ini [AMOUNTS] CASH_OUT_SMALL=25\n"
                                       "ini [AMOUNTS] CASH_OUT_SMALL=30\n",
                                       {}, keep, &played, steps);
    EXPECT_THAT(played.failures, IsEmpty());
    EXPECT_EQ(banksIni, "; mine\r\n[MISC]\r\nLOSE_MONEY_ON_DEATH=0\r\n[TEXT]\r\nBack=Zur\xC3\xBC"
                        "ck\r\n[CREDIT]\r\nOFFER_CREDITS=1\r\n[AMOUNTS]\r\nCASH_OUT_SMALL=30\r\n");
}

TEST(ScenarioRun, ChecksTheKeptFilesAndTheLogLines) {
    const std::string kept = keptFileName;
    const Played played = play("write Banking.dat \"12.75 300\"\n"
                               "expect log \"Teller\"\n"
                               "expect kept 1 none\n"
                               "start\n"
                               "until saved\n"
                               "expect kept 1 \"12.75 300\"\n"
                               "expect kept 2 none\n"
                               "expect log \"" +
                               kept +
                               "\"\n"
                               "expect kept 1 \"12 0\"\n"
                               "expect kept 2 \"12.75 300\"\n"
                               "expect log \"a text no log line holds\"\n"
                               "write Banking.dat \"abc\"\n"
                               "restart\n"
                               "until saved\n"
                               "expect kept 2 \"abc\"\n"
                               "expect kept 1 \"12.75 300\"\n");
    EXPECT_EQ(played.outcome.passed, 6);
    ASSERT_EQ(played.failures.size(), 4u);
    EXPECT_EQ(played.failures[0], "a line of Teller.log holding \"Teller\" / no Teller.log");
    EXPECT_EQ(played.failures[1], kept + " \"12 0\" / " + kept + " \"12.75 300\"");
    EXPECT_EQ(played.failures[2], kept + ".2 \"12.75 300\" / no " + kept + ".2");
    EXPECT_THAT(played.failures[3],
                HasSubstr("a line of Teller.log holding \"a text no log line holds\" / no such "
                          "line; the last of its lines is \""));
}

// Where this system lets a process make files in a read-only folder (as root
// under wine), the folder the plug-in cannot write to is not modelled: the run
// stops there, saying why, and the steps after it are counted as not played.
TEST(ScenarioRun, AStepNotModelledHereStopsTheRunSayingWhy) {
    const fs::path probe = sim::makeGameFolder("scenario-probe");
    const bool modelledHere = teller::forbidNewFiles(probe, true);
    teller::forbidNewFiles(probe, false);
    sim::removeGameFolder(probe);

    const Played played = play(
        "protect folder read-only\nstart\nframes 1\nexpect frame 1\nprotect folder writable\n");
    EXPECT_THAT(played.failures, IsEmpty());
    if (modelledHere) {
        EXPECT_THAT(played.notModelled, IsEmpty());
        EXPECT_EQ(played.outcome.passed, 1);
        EXPECT_EQ(played.outcome.skipped, 0);
        GTEST_SKIP() << "this system models a folder where no new file can be made";
    }
    ASSERT_EQ(played.notModelled.size(), 1u);
    EXPECT_THAT(played.notModelled[0], HasSubstr("line 1: a folder where no new file can be made"));
    EXPECT_EQ(played.outcome.passed, 0);
    EXPECT_EQ(played.outcome.skipped, 5);
    EXPECT_EQ(played.outcome.notModelledLine, 1);
}

} // namespace
