// Scenarios played on the built plug-in: the waits that look at what the game
// shows, and every counter of the table reached by its letter.

#include "line_parser.h"
#include "runner.h"
#include "scenario.h"

#include "sim/game_folder.h"
#include "world/counters.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

namespace fs = std::filesystem;

// What a run of a scenario came to, step by step.
struct Played {
    teller::Outcome outcome;
    std::vector<std::string> failures; // "expected ... / seen ..." of every failed step
    std::vector<std::uint64_t> ends;   // each step's last frame, 0 if it played none
};

void keep(const teller::Step& step, void* context) {
    auto& played = *static_cast<Played*>(context);
    played.ends.push_back(step.lastFrame);
    for (const teller::Failure& failure : step.failures) {
        played.failures.push_back(failure.expected + " / " + failure.seen);
    }
}

// Plays the scenario in a game folder of its own, made ready by `prepare` if given.
Played play(const std::string& text, void (*prepare)(const fs::path&) = nullptr) {
    const auto parsed = scenario::parse(text);
    EXPECT_THAT(parsed.errors, IsEmpty()) << text;
    const fs::path folder = sim::makeGameFolder("scenario-run");
    if (prepare != nullptr) {
        prepare(folder);
    }
    const fs::path before = fs::current_path();
    fs::current_path(folder);
    teller::Options options;
    options.plugin = TELLER_PLUGIN_PATH;
    Played played;
    played.outcome = teller::runScenario(parsed.actions, options, keep, &played);
    fs::current_path(before);
    sim::removeGameFolder(folder);
    return played;
}

TEST(ScenarioRun, VisitsEveryCounterOfTheTableByItsLetter) {
    for (int row = 0; row < counterCount; ++row) {
        const std::string letter(1, scenario::counterLetterOf(row));
        SCOPED_TRACE("counter " + letter);
        const Played played =
            play("hour 12\nplace " + letter + "\nstart\ntarget clerk " + letter +
                 "\nframes 1\ncomplete Banking\ntarget none\nuntil arrived max 600\n"
                 "frames 1\nexpect menu Deposits Back\nplace away\nframes 1\n"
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

} // namespace
