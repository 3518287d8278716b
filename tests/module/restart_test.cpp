// The script started again in the same game process, by the hook restarting it
// (the module stays loaded) or by a hot reload (the module is unloaded and loaded
// again): the game keeps what the earlier run placed, so the new run must not add
// to it, and must leave what other scripts placed.

#include "host/main_loop.h"
#include "support/fixture.h"
#include "support/log_lines.h"
#include "support/visit.h"
#include "ui/prompt_record.h"
#include "ui/prompt_table.h"
#include "ui/prompts.h"
#include "world/blip_record.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>

namespace {

struct RestartCase {
    const char* name;
    std::int32_t hour;
    bool atCounterWhenRestarted; // the blips were off the map at the restart
    bool blipVanished;           // the game had removed one on its own
};

enum class Restart { Script, HotReload };

// Test names and failures name the case, not its bytes.
void PrintTo(const RestartCase& c, std::ostream* out) {
    *out << c.name;
}
void PrintTo(Restart how, std::ostream* out) {
    *out << (how == Restart::Script ? "script restart" : "hot reload");
}

void restart(Restart how) {
    if (how == Restart::Script) {
        sim::restartScript();
    } else {
        sim::unloadPlugin();
        ASSERT_TRUE(sim::loadPlugin(TELLER_PLUGIN_PATH));
    }
}

class RestartTest : public GameTest,
                    public ::testing::WithParamInterface<std::tuple<RestartCase, Restart>> {};

TEST_P(RestartTest, ARestartLeavesFourBlipsOnTheMap) {
    const auto& [c, how] = GetParam();
    loadModule();
    const BlipId othersBlip = sim::placeOtherScriptsBlip(sim::world());
    sim::world().sites.clockHour = c.hour;
    placePlayer(Vec3{0.0f, 0.0f, 0.0f});
    sim::runFrames(3);
    // One blip per counter, and the other script's.
    constexpr std::size_t withOthers = counterCount + 1;
    ASSERT_EQ(sim::liveBlips(sim::world()).size(), withOthers);
    if (c.blipVanished) {
        sim::vanishBlip(sim::world(), sim::liveBlips(sim::world())[2]->handle);
    }
    if (c.atCounterWhenRestarted) {
        standAtCounter(2);
        sim::runFrame();
        placePlayer(Vec3{0.0f, 0.0f, 0.0f});
    }
    for (int round = 0; round < 3; ++round) {
        restart(how);
        const std::uint64_t restartedAt = sim::world().frame;
        sim::runFrames(3);
        const auto live = sim::liveBlips(sim::world());
        ASSERT_EQ(live.size(), withOthers) << "after restart " << round;
        EXPECT_EQ(live[0]->handle, othersBlip) << "another script's blip was removed";
        for (std::size_t i = 1; i < live.size(); ++i) {
            EXPECT_GT(live[i]->createdFrame, restartedAt) << "a blip of an earlier run is left";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Restarts, RestartTest,
    ::testing::Combine(::testing::Values(RestartCase{"Open", 12, false, false},
                                         RestartCase{"Closed", 3, false, false},
                                         RestartCase{"AtACounter", 12, true, false},
                                         RestartCase{"AfterABlipVanished", 12, false, true}),
                       ::testing::Values(Restart::Script, Restart::HotReload)),
    [](const auto& param) {
        const bool script = std::get<1>(param.param) == Restart::Script;
        return std::string(std::get<0>(param.param).name) + (script ? "Script" : "HotReload");
    });

class PromptRestartTest : public GameTest, public ::testing::WithParamInterface<Restart> {};

// The earlier run's prompts stay in the game with the switches its last frame
// set; none of them may stay offered beside the new run's.
TEST_P(PromptRestartTest, ARestartInTheDepositMenuLeavesNoPromptOffered) {
    writeFile("Banking.dat", "50000 0");
    sim::setCash(2000); // with $500 in the bank and $20 on hand, every option is offered
    loadModule();
    visitCounter(0);
    openDepositMenu();
    sim::runFrame();
    ASSERT_THAT(sim::offeredTexts(), ::testing::SizeIs(std::size(depositMenuOrder)));
    restart(GetParam());
    sim::runFrames(2);
    EXPECT_THAT(sim::offeredTexts(), ::testing::IsEmpty());
    targetClerk(0);
    sim::runFrame();
    EXPECT_THAT(sim::offeredTexts(), ::testing::ElementsAre(promptText(PromptKey::Banking)));
}

TEST_P(PromptRestartTest, ARestartAtTheClerkOffersEachPromptOnce) {
    loadModule();
    standAtCounter(0);
    targetClerk(0);
    sim::runFrames(2);
    ASSERT_THAT(sim::offeredTexts(), ::testing::ElementsAre(promptText(PromptKey::Banking)));
    restart(GetParam());
    sim::runFrames(2);
    EXPECT_THAT(sim::offeredTexts(), ::testing::ElementsAre(promptText(PromptKey::Banking)));
    visitCounter(0);
    EXPECT_THAT(sim::offeredTexts(),
                ::testing::UnorderedElementsAreArray(menuTexts(mainMenuOrder)));
}

int deletesOf(PromptId prompt) {
    int deletes = 0;
    for (const sim::TraceEntry& call : sim::callsOf(native::PromptDelete)) {
        deletes += static_cast<PromptId>(call.args[0]) == prompt ? 1 : 0;
    }
    return deletes;
}

// The game keeps a prompt until it is deleted: a hot reload must find every
// prompt of the copy before it, a restarted script its own, and each is deleted
// once before sixteen new ones are registered.
TEST_P(PromptRestartTest, TheStartUpDeletesEachEarlierPromptOnce) {
    loadModule();
    sim::runFrame();
    std::vector<PromptId> earlier;
    for (const sim::SimPrompt& prompt : sim::world().visit.prompts) {
        earlier.push_back(prompt.handle);
    }
    ASSERT_EQ(earlier.size(), std::size_t{promptCount});
    restart(GetParam());
    sim::runFrame(); // the start-up, and the new run's first frame
    for (PromptId prompt : earlier) {
        EXPECT_EQ(deletesOf(prompt), 1) << "prompt " << prompt;
    }
    EXPECT_EQ(sim::scriptPromptCount(sim::world()), std::size_t{promptCount});
}

INSTANTIATE_TEST_SUITE_P(Restarts, PromptRestartTest,
                         ::testing::Values(Restart::Script, Restart::HotReload),
                         [](const auto& param) {
                             return param.param == Restart::Script ? "Script" : "HotReload";
                         });

class MoneyRestartTest : public GameTest, public ::testing::WithParamInterface<Restart> {};

// Banking.dat lags behind the bank by up to one save interval; a restart in that
// time must not take the deposit back while the cash stays taken.
TEST_P(MoneyRestartTest, ADepositNotYetSavedOutlivesTheRestart) {
    writeFile("Banking.dat", "5000 0");
    sim::setCash(2000);
    loadModule();
    visitCounter(0);
    openDepositMenu();
    deposit(2000);
    sim::runFrame();
    ASSERT_EQ(sim::hudShown().balance, "$70");
    ASSERT_EQ(readFile("Banking.dat"), "5000 0") << "the test needs a deposit not yet saved";
    restart(GetParam());
    sim::runFrame();
    EXPECT_EQ(sim::hudShown().balance, "$70");
    EXPECT_EQ(sim::world().visit.cash, 0);
    EXPECT_EQ(logLinesStartingWith(workDir, "Took over the newer balance the run before had not "
                                            "saved yet"),
              1);
    sim::runFrames(autosaveInterval);
    EXPECT_EQ(readFile("Banking.dat"), "7000 0");
    // Once saved, the pair is no longer carried over: a second restart loads the file.
    writeFile("Banking.dat", "100 0");
    restart(GetParam());
    sim::runFrame();
    EXPECT_EQ(sim::hudShown().balance, "$1");
}

// The warning the player reads below the balance (a copy on purpose: the guide names it).
constexpr const char* saveWarning = "Balance not saved - see Teller.log";

void makeReadOnly(const std::filesystem::path& file) {
    using std::filesystem::perms;
    std::filesystem::permissions(file, perms::owner_read | perms::group_read | perms::others_read);
}

void makeWritable(const std::filesystem::path& file) {
    std::filesystem::permissions(file, std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
}

// Nothing was saved across the restart: the counter must go on saying so from
// the new run's first frame, not only once its own first save has failed.
TEST_P(MoneyRestartTest, TheSaveWarningOutlivesTheRestart) {
    writeFile("Banking.dat", "5000 0");
    makeReadOnly(workDir / "Banking.dat");
    sim::setCash(2000);
    loadModule();
    visitCounter(0);
    sim::runFrames(autosaveInterval);
    ASSERT_EQ(sim::hudShown().below, saveWarning) << "the test needs a failed save";
    openDepositMenu();
    deposit(2000); // after the failure, so that the pair changes while saves fail
    restart(GetParam());
    sim::runFrame();
    EXPECT_EQ(sim::hudShown().below, saveWarning) << "in the new run's first frame";
    EXPECT_EQ(sim::hudShown().balance, "$70");
    // Once a save works the warning goes, and a restart brings it back no more.
    makeWritable(workDir / "Banking.dat");
    sim::runFrames(autosaveInterval);
    ASSERT_EQ(readFile("Banking.dat"), "7000 0");
    ASSERT_EQ(sim::hudShown().below, "");
    restart(GetParam());
    sim::runFrame();
    EXPECT_EQ(sim::hudShown().below, "");
    EXPECT_EQ(sim::hudShown().balance, "$70");
}

INSTANTIATE_TEST_SUITE_P(Restarts, MoneyRestartTest,
                         ::testing::Values(Restart::Script, Restart::HotReload),
                         [](const auto& param) {
                             return param.param == Restart::Script ? "Script" : "HotReload";
                         });

} // namespace

namespace {

// Each way the script starts again in one game process.
enum class Start { Script, HotReload, SessionFreed, SessionHandedToTheGame };

void startAgain(Start how) {
    switch (how) {
    case Start::Script:
        restart(Restart::Script);
        break;
    case Start::HotReload:
        restart(Restart::HotReload);
        break;
    case Start::SessionFreed:
        sim::startNewGameSession(sim::SessionPrompts::Freed);
        break;
    case Start::SessionHandedToTheGame:
        sim::startNewGameSession(sim::SessionPrompts::HandedToTheGame);
        break;
    }
}

// A hundred starts of every kind, from the map, the main menu and the deposit
// menu: after each the game holds sixteen of Teller's prompts and four of its
// blips, and another script's blip is left. The simulated game faults on any
// change to another script's prompt (the game's own that took over a freed
// handle among them) and on any use of a deleted prompt.
TEST_F(GameTest, AHundredStartsInOneGameLeaveSixteenPromptsAndFourBlips) {
    const BlipId othersBlip = sim::placeOtherScriptsBlip(sim::world());
    loadModule();
    sim::runFrame();
    for (int round = 0; round < 100; ++round) {
        placePlayer(Vec3{0.0f, 0.0f, 0.0f});
        sim::runFrame();
        if (round % 3 > 0) {
            visitCounter(round % counterCount);
        }
        if (round % 3 > 1) {
            openDepositMenu();
        }
        startAgain(static_cast<Start>(round % 4));
        placePlayer(Vec3{0.0f, 0.0f, 0.0f});
        sim::runFrames(2);
        ASSERT_EQ(sim::scriptPromptCount(sim::world()), std::size_t{promptCount})
            << "round " << round;
        const auto live = sim::liveBlips(sim::world());
        ASSERT_EQ(live.size(), std::size_t{counterCount + 1}) << "round " << round;
        ASSERT_EQ(live[0]->handle, othersBlip) << "round " << round;
        ASSERT_THAT(sim::world().faults, ::testing::IsEmpty()) << "round " << round;
    }
}

} // namespace
