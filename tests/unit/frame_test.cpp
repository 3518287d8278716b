// The main loop's start-up and the shape of every frame.

#include "native/natives.h"
#include "support/fixture.h"
#include "ui/counter_menu.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace {

// A character other than the one a fresh game gives the player.
constexpr Ped otherPed = sim::handleOf(sim::HandleKind::Character, 77);

class FrameTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        sim::world().keepWholeTrace = true;
        sim::world().player.ped = otherPed;
        sim::world().player.playerId = 5;
        attachLinked();
    }
};

TEST_F(FrameTest, EveryFrameStartsByReadingThePlayersPosition) {
    sim::runFrames(300);
    std::uint64_t lastFrame = 0;
    for (const sim::TraceEntry& entry : sim::world().trace) {
        if (entry.frame == lastFrame) {
            continue;
        }
        lastFrame = entry.frame;
        if (entry.frame == 1) {
            continue; // the first frame begins with the start-up
        }
        ASSERT_EQ(entry.hash, native::EntityCoords) << "frame " << entry.frame;
        EXPECT_THAT(entry.args, ElementsAre(std::uint64_t{otherPed}, 1u, 0u));
    }
    EXPECT_EQ(lastFrame, 300u);
}

// The player's character once; the player id once for the targeting natives, and
// once in every frame for the death check.
TEST_F(FrameTest, ThePlayerHandlesAreFetchedOnce) {
    sim::runFrames(400);
    ASSERT_EQ(sim::callsOf(native::PlayerPedId).size(), 1u);
    EXPECT_EQ(sim::callsOf(native::PlayerId).size(), 401u);
    EXPECT_EQ(sim::callsOf(native::EntityCoords).size(), 400u);
    const auto targeting = sim::callsOf(native::PlayerIsTargeting);
    ASSERT_EQ(targeting.size(), 400u);
    for (const sim::TraceEntry& entry : targeting) {
        ASSERT_THAT(entry.args, ElementsAre(5u)) << "frame " << entry.frame;
    }
}

TEST_F(FrameTest, TheFirstFrameRunsStartUpThenReadsThePosition) {
    sim::runFrame();
    const auto& trace = sim::world().trace;
    ASSERT_GE(trace.size(), 3u);
    std::vector<std::uint64_t> hashes;
    for (const auto& entry : trace) {
        hashes.push_back(entry.hash);
    }
    const auto ped = std::find(hashes.begin(), hashes.end(), native::PlayerPedId);
    const auto targeting = std::find(hashes.begin(), hashes.end(), native::PlayerId);
    const auto position = std::find(hashes.begin(), hashes.end(), native::EntityCoords);
    EXPECT_LT(ped, targeting);
    EXPECT_LT(targeting, position);
    EXPECT_EQ(sim::callsOf(native::EntityCoords)[0].args[0], std::uint64_t{otherPed});
}

} // namespace
