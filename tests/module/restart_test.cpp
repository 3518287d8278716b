// The script restarted in the same process (the module stays loaded): the game
// keeps what the earlier run placed, so the new run must not add to it.

#include "support/fixture.h"
#include "support/visit.h"
#include "ui/prompt_table.h"

#include <gmock/gmock.h>

namespace {

struct RestartCase {
    const char* name;
    std::int32_t hour;
    bool atCounterWhenRestarted; // the blips were off the map at the restart
    bool blipVanished;           // the game had removed one on its own
};

class RestartTest : public GameTest, public ::testing::WithParamInterface<RestartCase> {};

TEST_P(RestartTest, ARestartLeavesFourBlipsOnTheMap) {
    const RestartCase& c = GetParam();
    loadModule();
    sim::world().sites.clockHour = c.hour;
    placePlayer(Vec3{0.0f, 0.0f, 0.0f});
    sim::runFrames(3);
    ASSERT_EQ(sim::liveBlips(sim::world()).size(), std::size_t{counterCount});
    if (c.blipVanished) {
        sim::vanishBlip(sim::world(), sim::liveBlips(sim::world())[1]->handle);
    }
    if (c.atCounterWhenRestarted) {
        standAtCounter(2);
        sim::runFrame();
        placePlayer(Vec3{0.0f, 0.0f, 0.0f});
    }
    for (int restart = 0; restart < 3; ++restart) {
        sim::restartScript();
        const std::uint64_t restartedAt = sim::world().frame;
        sim::runFrames(3);
        const auto live = sim::liveBlips(sim::world());
        ASSERT_EQ(live.size(), std::size_t{counterCount}) << "after restart " << restart;
        for (const sim::SimBlip* blip : live) {
            EXPECT_GT(blip->createdFrame, restartedAt) << "a blip of an earlier run is left";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Restarts, RestartTest,
                         ::testing::Values(RestartCase{"Open", 12, false, false},
                                           RestartCase{"Closed", 3, false, false},
                                           RestartCase{"AtACounter", 12, true, false},
                                           RestartCase{"AfterABlipVanished", 12, false, true}),
                         [](const auto& param) { return std::string(param.param.name); });

// The earlier run's prompts stay in the game; none of them may stay offered.
TEST_F(GameTest, ARestartInAnOpenMenuLeavesNoPromptOffered) {
    loadModule();
    visitCounter(0);
    openDepositMenu();
    ASSERT_TRUE(sim::offered(promptText(PromptKey::Back)));
    sim::restartScript();
    sim::runFrames(2);
    EXPECT_THAT(sim::offeredTexts(), ::testing::IsEmpty());
    targetClerk(0);
    sim::runFrame();
    EXPECT_THAT(sim::offeredTexts(), ::testing::ElementsAre(promptText(PromptKey::Banking)));
}

} // namespace
