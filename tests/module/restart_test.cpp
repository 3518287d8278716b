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
    EXPECT_THAT(sim::offeredTexts(), ::testing::ElementsAre(promptText(PromptKey::Deposits),
                                                            promptText(PromptKey::Back)));
}

int switchesOf(PromptId prompt, std::uint64_t native) {
    int off = 0;
    for (const sim::TraceEntry& call : sim::callsOf(native)) {
        off += static_cast<PromptId>(call.args[0]) == prompt && call.args[1] == 0 ? 1 : 0;
    }
    return off;
}

// A hot reload must find every prompt of the copy before it; a restarted script
// withdraws its own earlier prompts, and no second withdrawal may follow.
TEST_P(PromptRestartTest, TheStartUpSwitchesEachEarlierPromptOffOnce) {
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
        EXPECT_EQ(switchesOf(prompt, native::PromptSetEnabled), 1) << "prompt " << prompt;
        EXPECT_EQ(switchesOf(prompt, native::PromptSetVisible), 1) << "prompt " << prompt;
    }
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
    EXPECT_EQ(logLinesStartingWith(workDir, "Took the balance the run before had not saved"), 1);
    sim::runFrames(autosaveInterval);
    EXPECT_EQ(readFile("Banking.dat"), "7000 0");
    // Once saved, the pair is no longer carried over: a second restart loads the file.
    writeFile("Banking.dat", "100 0");
    restart(GetParam());
    sim::runFrame();
    EXPECT_EQ(sim::hudShown().balance, "$1");
}

INSTANTIATE_TEST_SUITE_P(Restarts, MoneyRestartTest,
                         ::testing::Values(Restart::Script, Restart::HotReload),
                         [](const auto& param) {
                             return param.param == Restart::Script ? "Script" : "HotReload";
                         });

} // namespace

namespace {

// A record as the pattern writes it, each #n standing for the handle a fresh game
// gives its n-th object from the first on. Built by appending: GCC 12 for Windows
// warns wrongly about a text added to a string (its bug 105329).
std::string withHandles(const char* pattern, std::int32_t first, std::int32_t step) {
    std::string record;
    for (const char* c = pattern; *c != '\0'; ++c) {
        if (*c == '#' && c[1] >= '0' && c[1] <= '9') {
            ++c;
            record.append(std::to_string(first + step * (*c - '0')));
        } else {
            record.push_back(*c);
        }
    }
    return record;
}

// The handle a fresh game gives its n-th blip.
BlipId blipHandle(int n) {
    return sim::SitesWorld::firstBlip + n;
}
// A blip record, #n for the n-th blip's handle.
std::string blipRecord(const char* pattern) {
    return withHandles(pattern, sim::SitesWorld::firstBlip, 1);
}

// Another script's blips, placed before Teller starts: a fresh game hands out
// handles from the first blip's on.
std::vector<BlipId> placeOtherScriptsBlips(int count) {
    std::vector<BlipId> handles;
    for (int i = 0; i < count; ++i) {
        handles.push_back(sim::placeOtherScriptsBlip(sim::world()));
    }
    return handles;
}

bool live(BlipId handle) {
    const sim::SimBlip* blip = sim::findBlip(sim::world(), handle);
    return blip != nullptr && blip->live;
}

// What an earlier copy of Teller in this process left in the environment.
struct RecordCase {
    const char* name;
    std::string record;
    std::vector<BlipId> taken; // the blips Teller removes as an earlier run's
};

// The handles of the other scripts' blips, one more than Teller ever records.
std::string moreHandlesThanCounters() {
    std::string record = blipRecord("#0");
    for (int i = 1; i <= counterCount; ++i) {
        record.push_back(' ');
        record.append(std::to_string(blipHandle(i)));
    }
    return record;
}

void PrintTo(const RecordCase& c, std::ostream* out) {
    *out << c.name << " \"" << c.record << '"';
}

class LeftBlipRecordTest : public GameTest, public ::testing::WithParamInterface<RecordCase> {};

TEST_P(LeftBlipRecordTest, OnlyAWellFormedRecordRemovesBlips) {
    const RecordCase& c = GetParam();
    const std::vector<BlipId> others = placeOtherScriptsBlips(counterCount + 1);
    ASSERT_EQ(others.front(), blipHandle(0));
    SetEnvironmentVariableA(blipRecordVariable, c.record.c_str());
    loadModule();
    sim::runFrames(2);
    for (BlipId blip : others) {
        const bool taken = std::find(c.taken.begin(), c.taken.end(), blip) != c.taken.end();
        EXPECT_EQ(live(blip), !taken) << "blip " << blip;
    }
    EXPECT_EQ(sim::liveBlips(sim::world()).size(), others.size() - c.taken.size() + counterCount);
}

INSTANTIATE_TEST_SUITE_P(
    Records, LeftBlipRecordTest,
    ::testing::Values(
        RecordCase{"AsTellerWritesIt",
                   blipRecord("#0 0 #1 #2"),
                   {blipHandle(0), blipHandle(1), blipHandle(2)}},
        RecordCase{"FewerThanFour", blipRecord("#3"), {blipHandle(3)}}, RecordCase{"Empty", "", {}},
        RecordCase{"NotNumbers", "bank blips", {}},
        RecordCase{"ANumberThenText", blipRecord("#0 #1x"), {}},
        RecordCase{"MoreThanACounterEach", moreHandlesThanCounters(), {}},
        RecordCase{"OutOfRange", blipRecord("#0 4294967297"), {}},
        RecordCase{"TwoSpaces", blipRecord("#0  #1"), {}},
        RecordCase{"TrailingSpace", blipRecord("#0 "), {}},
        RecordCase{"PlusSign", blipRecord("+#0"), {}},
        RecordCase{"LongerThanTellerWrites", std::string(60, '0').append(blipRecord("#0")), {}}),
    [](const auto& param) { return std::string(param.param.name); });

// A fresh game hands out the same handles again: the last game's record must not
// make Teller remove blips of this one.
TEST_F(GameTest, ANewGameHasNoRecordOfTheLastGamesBlips) {
    loadModule();
    sim::runFrames(2);
    ASSERT_EQ(sim::liveBlips(sim::world()).size(), std::size_t{counterCount});
    sim::resetWorld();
    const std::vector<BlipId> others = placeOtherScriptsBlips(counterCount);
    loadModule();
    sim::runFrames(2);
    for (BlipId blip : others) {
        EXPECT_TRUE(live(blip)) << "blip " << blip;
    }
    EXPECT_EQ(sim::liveBlips(sim::world()).size(), others.size() + counterCount);
}

} // namespace

namespace {

// A prompt record, #n for the handle of a fresh game's n-th prompt (seven apart).
std::string promptRecord(const char* pattern) {
    return withHandles(pattern, sim::VisitWorld::firstPrompt, sim::VisitWorld::promptStep);
}

// Another script's prompts, offered before Teller starts: a fresh game hands out
// prompt handles from the first prompt's on.
std::vector<PromptId> registerOtherScriptsPrompts(int count) {
    std::vector<PromptId> handles;
    for (int i = 0; i < count; ++i) {
        handles.push_back(
            sim::registerOtherScriptsPrompt(sim::world(), "Other " + std::to_string(i)));
    }
    return handles;
}

// The first count of those handles as Teller writes them.
std::string promptHandles(int count) {
    std::string record;
    for (int i = 0; i < count; ++i) {
        if (i > 0) {
            record += ' ';
        }
        record.append(
            std::to_string(sim::VisitWorld::firstPrompt + sim::VisitWorld::promptStep * i));
    }
    return record;
}

struct PromptRecordCase {
    const char* name;
    std::string record;
    std::vector<std::size_t> withdrawn; // which of the other script's prompts Teller switches off
};

void PrintTo(const PromptRecordCase& c, std::ostream* out) {
    *out << c.name << " \"" << c.record << '"';
}

class LeftPromptRecordTest : public GameTest,
                             public ::testing::WithParamInterface<PromptRecordCase> {};

TEST_P(LeftPromptRecordTest, OnlyAWellFormedRecordWithdrawsPrompts) {
    const PromptRecordCase& c = GetParam();
    const std::vector<PromptId> others = registerOtherScriptsPrompts(promptCount + 1);
    ASSERT_EQ(others.front(), sim::VisitWorld::firstPrompt);
    SetEnvironmentVariableA(promptRecordVariable, c.record.c_str());
    loadModule();
    sim::runFrames(2);
    for (std::size_t i = 0; i < others.size(); ++i) {
        const bool withdrawn = std::ranges::find(c.withdrawn, i) != c.withdrawn.end();
        EXPECT_EQ(sim::offered("Other " + std::to_string(i)), !withdrawn) << "prompt " << others[i];
    }
    EXPECT_EQ(sim::offeredTexts().size(), others.size() - c.withdrawn.size());
}

INSTANTIATE_TEST_SUITE_P(
    Records, LeftPromptRecordTest,
    ::testing::Values(
        PromptRecordCase{"AsTellerWritesIt",
                         promptHandles(promptCount),
                         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
        PromptRecordCase{"FewerWithANoneAndARepeat", promptRecord("#0 0 #1 #1"), {0, 1}},
        PromptRecordCase{"MoreThanAPromptEach", promptHandles(promptCount + 1), {}},
        PromptRecordCase{"Empty", "", {}}, PromptRecordCase{"NotNumbers", "bank prompts", {}},
        PromptRecordCase{"ANumberThenText", promptRecord("#0 #1x"), {}},
        PromptRecordCase{
            "LongerThanTellerWrites", std::string(200, '0').append(promptRecord("#0")), {}}),
    [](const auto& param) { return std::string(param.param.name); });

// A fresh game hands out the same handles again: the last game's record must not
// make Teller withdraw prompts of this one.
TEST_F(GameTest, ANewGameHasNoRecordOfTheLastGamesPrompts) {
    loadModule();
    sim::runFrames(2);
    sim::resetWorld();
    registerOtherScriptsPrompts(promptCount);
    loadModule();
    sim::runFrames(2);
    EXPECT_EQ(sim::offeredTexts().size(), std::size_t{promptCount});
}

} // namespace
