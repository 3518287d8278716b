// The player's actions that tests, teller-sim and the random player share: what
// each plays, what it reports when the game does not answer as hoped, and that
// it sees the prompts of a restarted script.

#include "sim/bank_counters.h"
#include "sim/player.h"
#include "support/fixture.h"
#include "support/visit.h"
#include "ui/prompt_record.h"
#include "ui/prompt_table.h"

#include <gmock/gmock.h>

using sim::Outcome;

namespace {

// Each test starts with the module loaded but no frame played, so files, cash and positions a test
// sets first are in place before the script runs its first frame.
class PlayerTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        loadModule();
    }
};

// Counts the frames it plays and refuses once its allowance is spent.
struct CountingDriver {
    // Counts a frame before playing it, so one that sim::runFrame fails is counted too, while a
    // refused one is not: with 5 allowed, the sixth call returns false and played stays 5.
    int played = 0;
    int allowed = 1000;

    // Static because a FrameDriver holds a plain function and a context pointer; the context is
    // the CountingDriver itself.
    static bool play(void* context) {
        auto* self = static_cast<CountingDriver*>(context);
        if (self->played == self->allowed) {
            return false;
        }
        ++self->played;
        return sim::runFrame();
    }
    // The driver points back at this object, which must therefore outlive the walk it is passed
    // to.
    sim::FrameDriver driver() { return sim::FrameDriver{play, this}; }
};

TEST_F(PlayerTest, ARestartedScriptsPromptsAreTheOnesAskedAbout) {
    // The visit gives the first run prompts of its own, under the same texts the restarted run
    // will use, so a lookup by text could find the wrong run's.
    visitCounter(0);
    sim::restartScript();
    sim::runFrame();
    sim::targetClerk(0);
    // The earlier run's "Banking" is gone: the new run deleted it.
    EXPECT_EQ(sim::waitUntil(sim::offeredCondition(promptText(PromptKey::Banking)), 5),
              Outcome::Done);
    EXPECT_TRUE(isOffered(promptText(PromptKey::Banking)));
    EXPECT_EQ(sim::complete(promptText(PromptKey::Banking)), Outcome::Done);
    EXPECT_EQ(sim::world().visit.playerTask.activity, sim::Activity::Scenario);
}

// An unloaded copy cannot switch its prompts off, and a new copy that finds no
// record of them leaves its "Banking" offered beside its own.
TEST_F(PlayerTest, OfTwoPromptsOfferedUnderOneTextTheCurrentCopysIsCompleted) {
    standAtCounter(0);
    targetClerk(0);
    sim::runFrame();
    sim::unloadPlugin();
    // Must come before the next load: with the record still there the new copy would delete the
    // old prompts, and "Banking" would be offered only once.
    SetEnvironmentVariableA(promptRecord.variable, nullptr); // the record is lost
    loadModule();
    sim::runFrame();
    ASSERT_EQ(sim::offeredTexts(), (std::vector<std::string>{promptText(PromptKey::Banking),
                                                             promptText(PromptKey::Banking)}));
    EXPECT_EQ(sim::complete(promptText(PromptKey::Banking)), Outcome::Done);
    // The texts are equal and Done does not tell which prompt was completed. The unloaded copy can
    // no longer react, so a task for the player shows that it was the current copy's.
    EXPECT_NE(sim::world().visit.playerTask.activity, sim::Activity::None)
        << "the current copy sent the player to the counter";
}

TEST_F(PlayerTest, PromptsCompletedTogetherAreReportedInOneFrameOrNotAtAll) {
    visitCounter(0);
    openDepositMenu();
    // Puts the whole $300 in the bank and leaves no cash on hand, so any cash seen later comes
    // from a completed cash-out.
    deposit(30000);
    sim::runFrame();
    const std::uint64_t frame = sim::world().frame;

    EXPECT_EQ(
        sim::completeTogether({promptText(PromptKey::CashOut10), promptText(PromptKey::Credits)}),
        Outcome::NotOffered);
    EXPECT_EQ(sim::world().frame, frame) << "no frame is played";
    // A completion left pending by the refused call would be reported in this frame and show up as
    // cash.
    sim::runFrame();
    EXPECT_EQ(sim::world().visit.cash, 0) << "neither was completed";

    EXPECT_EQ(sim::completeTogether(
                  {promptText(PromptKey::CashOut200), promptText(PromptKey::CashOut50)}),
              Outcome::Done);
    // One frame is the plain runFrame above and one is completeTogether's, so both cash-outs were
    // reported in the same frame: 20000 + 5000 = 25000 cents.
    EXPECT_EQ(sim::world().frame, frame + 2);
    EXPECT_EQ(sim::world().visit.cash, 25000);
}

TEST_F(PlayerTest, AWaitEndsWhenItsConditionHoldsOrItsFramesAreSpent) {
    struct Case {
        const char* name;
        sim::Condition condition;
        std::int64_t maxFrames;
        Outcome outcome;
        std::uint64_t framesPlayed;
    };
    // Each case begins at frame 1. Waiting for frame 4 therefore plays 3 frames, and waiting for
    // frame 1 plays none, since the condition is tested before a frame is played. A condition that
    // never holds uses up all its frames.
    const Case cases[] = {
        {"never offered away from the counters",
         sim::offeredCondition(promptText(PromptKey::Banking)), 10, Outcome::OutOfTime, 10},
        {"a frame ahead", sim::frameCondition(4), 10, Outcome::Done, 3},
        {"a frame already past", sim::frameCondition(1), 10, Outcome::Done, 0},
        {"not arrived without a walk", sim::arrivedCondition(), 3, Outcome::OutOfTime, 3},
    };
    for (const Case& c : cases) {
        // A new world for each case sets the frame count back, so the expected frame does not
        // depend on the cases before it.
        sim::resetWorld();
        loadModule();
        sim::runFrame();
        EXPECT_EQ(sim::waitUntil(c.condition, c.maxFrames), c.outcome) << c.name;
        EXPECT_EQ(sim::world().frame, 1 + c.framesPlayed) << c.name;
    }
}

TEST_F(PlayerTest, AWalkStepsAFrameAndStopsWithItsDriver) {
    const Vec3 spot = sim::positionOf(sim::standSpotPlace(0));
    const float pace = sim::world().visit.walkStepPerFrame;
    // Nineteen and a half steps away: the twentieth arrives, whatever the rounding.
    sim::placePlayer(sim::pointPlace(Vec3{spot.x + 19.5f * pace, spot.y, spot.z}));
    CountingDriver counting;
    EXPECT_EQ(sim::walkTo(sim::standSpotPlace(0), 100, counting.driver()), Outcome::Done);
    EXPECT_EQ(counting.played, 19) << "twenty steps, the frame of the last one not played";
    // Half a pace is left for the last step, which must end exactly on the spot and not half a
    // pace past it.
    EXPECT_EQ(sim::world().player.position.x, spot.x);

    sim::placePlayer(sim::awayPlace());
    counting = CountingDriver{0, 5};
    EXPECT_EQ(sim::walkTo(sim::standSpotPlace(0), 100, counting.driver()), Outcome::Stopped);
    EXPECT_EQ(counting.played, 5);

    // With no pace the player never gets nearer, so only the limit of 7 ends this walk.
    sim::world().visit.walkStepPerFrame = 0.0f;
    EXPECT_EQ(sim::walkTo(sim::standSpotPlace(0), 7), Outcome::OutOfTime);
}

// Without control (SET_PLAYER_CONTROL off) the player neither walks nor
// completes a prompt, and no frame is played for trying.
TEST_F(PlayerTest, WithoutControlThePlayerNeitherWalksNorCompletes) {
    targetClerk(0);
    sim::runFrame();
    ASSERT_TRUE(isOffered(promptText(PromptKey::Banking)));
    // Taken away only after the prompt is seen offered, with no frame in between, so the refusals
    // below come from the missing control and not from a missing prompt.
    sim::world().player.hasControl = false;
    const Vec3 before = sim::world().player.position;
    const std::uint64_t frame = sim::world().frame;
    EXPECT_EQ(sim::walkTo(sim::standSpotPlace(0), 100), Outcome::NoControl);
    EXPECT_EQ(sim::complete(promptText(PromptKey::Banking)), Outcome::NoControl);
    EXPECT_EQ(sim::pressControl("INPUT_SPRINT"), Outcome::NoControl);
    EXPECT_FALSE(sim::completePrompt(promptText(PromptKey::Banking)));
    EXPECT_EQ(sim::world().frame, frame);
    EXPECT_EQ(sim::world().player.position.x, before.x);
    EXPECT_EQ(sim::world().visit.playerTask.activity, sim::Activity::None);
}

TEST_F(PlayerTest, ARestartedGameKeepsThePlayersPlaceCashAndHour) {
    writeFile("Banking.dat", "4200 0");
    sim::placePlayer(sim::counterPlace(2));
    sim::setCash(1234);
    sim::setHour(3);
    sim::runFrames(2);
    // restartGame loads the plug-in itself, so no loadModule follows.
    ASSERT_TRUE(sim::restartGame(TELLER_PLUGIN_PATH));
    EXPECT_EQ(sim::world().frame, 0u) << "a new game";
    // Cash and hour are checked after a frame, so the new script's first frame must leave them
    // alone too.
    sim::runFrame();
    EXPECT_EQ(sim::world().visit.cash, 1234);
    EXPECT_EQ(sim::world().sites.clockHour, 3);
    // The balance also proves the place, as the HUD is empty away from the counters; 4200 cents
    // show as $42.
    EXPECT_EQ(sim::hudShown().balance, "$42") << "at counter C with the balance loaded afresh";
}

TEST_F(PlayerTest, ThePedAndTheObjectBesideThePlayerAreMadeOnce) {
    sim::placePlayer(sim::counterPlace(0));
    sim::target(sim::TargetKind::Ped);
    const Entity ped = sim::world().visit.target;
    sim::target(sim::TargetKind::Object);
    const Entity object = sim::world().visit.target;
    // Going back to the ped after the object must find the first one again, not make another.
    sim::target(sim::TargetKind::Ped);
    EXPECT_EQ(sim::world().visit.target, ped);
    EXPECT_NE(object, ped);
    sim::runFrame();
    EXPECT_TRUE(isNotOffered(promptText(PromptKey::Banking))) << "only a clerk brings it up";
    sim::target(sim::TargetKind::None);
    EXPECT_FALSE(sim::world().visit.targeting);
}

// A plain TEST, because withoutMarkup works on the text alone and needs neither a world nor the
// module. A tag goes with everything between its brackets, such as the colour format in the first
// case.
TEST(HudMarkupTest, TagsGoAndTheTextStays) {
    struct Case {
        const char* drawn;
        const char* shown;
    };
    const Case cases[] = {
        {"<FONT FACE='$title' COLOR='#%04X'>$50</FONT>", "$50"},
        {"plain", "plain"},
        {"", ""},
        {"<b>a</b><i>b</i>", "ab"},
        {"1 < 2", "1 < 2"}, // never closed: text
    };
    for (const Case& c : cases) {
        EXPECT_EQ(sim::withoutMarkup(c.drawn), c.shown) << c.drawn;
    }
}

TEST_F(PlayerTest, TheHudIsReadWithoutMarkup) {
    writeFile("Banking.dat", "5000 0");
    sim::placePlayer(sim::counterPlace(0));
    sim::runFrames(2);
    EXPECT_EQ(sim::hudShown(), (sim::HudShown{"$50", "", true}));
    sim::placePlayer(sim::awayPlace());
    sim::runFrame();
    // Compared with an empty HudShown as a whole, so anything left over from the counter fails the
    // test; one frame away is enough to clear it.
    EXPECT_EQ(sim::hudShown(), sim::HudShown{});
}

} // namespace
