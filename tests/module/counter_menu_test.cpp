// The counter menu against what the game does beyond the plain calls: it holds
// only a few task lists at a time, and a prompt offered when the script yielded
// can still be completed after the menu has moved on.

#include "account/transactions.h"
#include "support/fixture.h"
#include "support/visit.h"
#include "ui/prompt_table.h"

#include <gmock/gmock.h>

#include <map>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class CounterMenuTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        loadModule();
    }
};

// What a player sees of one visit: the teller scenario, the thanks line, the menu.
struct Served {
    bool scenario = false;
    std::size_t linesSaid = 0;
    std::vector<std::string> offered; // at the counter, once arrived
};

Served visitAndLeave(int counter) {
    const std::size_t saidBefore = sim::world().visit.spoken.size();
    visitCounter(counter);
    Served served;
    served.scenario =
        sim::world().visit.playerTask.activity == sim::Activity::Scenario &&
        sim::world().visit.playerTask.scenario == sim::gameHash("WORLD_HUMAN_VAL_BANKTELLER");
    served.linesSaid = sim::world().visit.spoken.size() - saidBefore;
    served.offered = sim::offeredTexts();
    complete(promptText(PromptKey::Back));
    sim::runFrame();
    return served;
}

// Each arrival opens a task list; the game's pool would run dry within a few
// dozen visits if the lists were kept.
TEST_F(CounterMenuTest, AThousandthVisitIsServedLikeTheFirst) {
    sim::world().traceEnabled = false;
    const Served first = visitAndLeave(0);
    ASSERT_TRUE(first.scenario);
    ASSERT_EQ(first.linesSaid, 1u);
    ASSERT_THAT(first.offered, ::testing::UnorderedElementsAreArray(menuTexts(mainMenuOrder)));
    for (int visit = 2; visit <= 1000; ++visit) {
        const Served served = visitAndLeave(visit % 4);
        ASSERT_EQ(served.scenario, first.scenario) << "visit " << visit;
        ASSERT_EQ(served.linesSaid, first.linesSaid) << "visit " << visit;
        ASSERT_EQ(served.offered, first.offered) << "visit " << visit;
        sim::world().visit.spoken.clear();
    }
    EXPECT_EQ(sim::world().visit.failedTaskListOpens, 0);
    EXPECT_TRUE(sim::world().visit.taskLists.empty()) << "lists the game still holds";
}

// The game reports a press of a control to every prompt offered on it, so the
// prompts offered together need a control each. Plays frames and notes each
// control that two of them shared when the script yielded.
struct ControlWatch {
    std::vector<std::string> shared;

    static bool play(void* context) {
        const bool played = sim::runFrame();
        static_cast<ControlWatch*>(context)->note();
        return played;
    }
    void note() {
        std::map<std::string, std::string> byControl;
        for (const sim::OfferedPrompt& prompt : sim::offeredPrompts()) {
            auto [held, fresh] = byControl.emplace(prompt.control, prompt.text);
            if (!fresh) {
                shared.push_back("frame " + std::to_string(sim::world().frame) + ": \"" +
                                 held->second + "\" and \"" + prompt.text + "\" on " +
                                 prompt.control);
            }
        }
    }
    sim::FrameDriver driver() { return sim::FrameDriver{play, this}; }
    // Presses the control of the offered prompt with this text.
    sim::Outcome press(const char* text) {
        const std::string control = sim::controlOf(text);
        return control.empty() ? sim::Outcome::NotOffered : sim::pressControl(control, driver());
    }
};

// The player keeps the clerk targeted from "Banking" to the last "Back", and
// presses each prompt's control.
TEST_F(CounterMenuTest, TheClerkTargetedThroughAVisitLeavesEachControlOnePrompt) {
    ControlWatch watch;
    standAtCounter(0);
    sim::targetClerk(0);
    ASSERT_TRUE(sim::playFrame(watch.driver()));
    ASSERT_EQ(watch.press(promptText(PromptKey::Banking)), sim::Outcome::Done);
    ASSERT_EQ(
        sim::waitUntil(sim::offeredCondition(promptText(PromptKey::Deposits)), 200, watch.driver()),
        sim::Outcome::Done);

    sim::setCash(2500);
    ASSERT_EQ(watch.press(promptText(PromptKey::Deposits)), sim::Outcome::Done);
    ASSERT_TRUE(sim::playFrame(watch.driver()));
    ASSERT_TRUE(sim::offered(promptText(PromptKey::CashInAll)))
        << "the deposit menu did not open; controls shared: "
        << ::testing::PrintToString(watch.shared);
    ASSERT_EQ(watch.press(promptText(PromptKey::CashInAll)), sim::Outcome::Done);
    ASSERT_TRUE(sim::playFrame(watch.driver()));
    EXPECT_EQ(sim::hudShown().balance, "$25");
    ASSERT_EQ(watch.press(promptText(PromptKey::CashOut10)), sim::Outcome::Done);
    EXPECT_EQ(sim::world().visit.cash, cashOut10Cents);
    ASSERT_EQ(watch.press(promptText(PromptKey::Back)), sim::Outcome::Done);
    ASSERT_EQ(watch.press(promptText(PromptKey::Back)), sim::Outcome::Done);
    ASSERT_TRUE(sim::playFrame(watch.driver()));

    EXPECT_THAT(watch.shared, IsEmpty());
    EXPECT_THAT(sim::offeredTexts(), ElementsAre(promptText(PromptKey::Banking)))
        << "with the menu closed the clerk offers it again";
    EXPECT_EQ(sim::world().visit.spoken.size(), 1u) << "one arrival, one thanks";
}

struct LeftoverCase {
    const char* name;
    bool leaveByBanking; // "Banking" again at the clerk; otherwise "Back"
    std::vector<std::string> offeredAfter;
    sim::Activity taskAfter;
    std::size_t linesSaid;
};

void PrintTo(const LeftoverCase& c, std::ostream* out) {
    *out << c.name;
}

class LeftoverDepositsTest : public CounterMenuTest,
                             public ::testing::WithParamInterface<LeftoverCase> {};

// "Deposits" is still offered when the script yields in the frame that leaves the
// main menu, so the player can complete it in the next. It must not reopen the
// deposit menu from no menu, nor from the middle of the walk, where the arrival
// (the scenario, the thanks line, the main menu) would be lost.
TEST_P(LeftoverDepositsTest, DepositsCompletedAfterTheMainMenuClosedIsIgnored) {
    const LeftoverCase& c = GetParam();
    visitCounter(0);
    if (c.leaveByBanking) {
        // Out of the counter's reach "Banking" is offered with the menu open.
        Vec3 stepAway = sim::bankCounters()[0].anchor;
        stepAway.x += 5.0f;
        placePlayer(stepAway);
        targetClerk(0);
        sim::runFrame();
        complete(promptText(PromptKey::Banking));
        sim::stopTargeting();
    } else {
        complete(promptText(PromptKey::Back));
    }
    ASSERT_TRUE(isOffered(promptText(PromptKey::Deposits)))
        << "offered when the script last yielded";
    complete(promptText(PromptKey::Deposits));
    sim::runFrames(200);
    EXPECT_THAT(sim::offeredTexts(), ::testing::UnorderedElementsAreArray(c.offeredAfter));
    EXPECT_EQ(sim::world().visit.playerTask.activity, c.taskAfter);
    EXPECT_EQ(sim::world().visit.spoken.size(), c.linesSaid);
}

INSTANTIATE_TEST_SUITE_P(
    Leaving, LeftoverDepositsTest,
    ::testing::Values(LeftoverCase{"ByBack", false, {}, sim::Activity::None, 1},
                      LeftoverCase{"ByBanking", true, menuTexts(mainMenuOrder),
                                   sim::Activity::Scenario, 2}),
    [](const auto& param) { return std::string(param.param.name); });

} // namespace
