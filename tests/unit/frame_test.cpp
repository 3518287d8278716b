// The main loop's start-up and the shape of every frame.

#include "host/main_loop.h"
#include "native/natives.h"
#include "support/fixture.h"
#include "ui/counter_menu.h"
#include "ui/prompts.h"

#include <gmock/gmock.h>

#include <algorithm>

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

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

// The player's character at start-up and again in each frame that saves; the
// player id once for the targeting natives, and once in every frame for the
// death check.
TEST_F(FrameTest, ThePlayerHandlesAreFetchedAtStartUpAndThePedAtEachSave) {
    sim::runFrames(400);
    std::vector<std::uint64_t> pedFrames;
    for (const sim::TraceEntry& entry : sim::callsOf(native::PlayerPedId)) {
        pedFrames.push_back(entry.frame);
    }
    std::vector<std::uint64_t> saveFrames{1u}; // start-up, in the first frame
    for (std::uint64_t frame = autosaveInterval; frame <= 400; frame += autosaveInterval) {
        saveFrames.push_back(frame);
    }
    EXPECT_THAT(pedFrames, ElementsAreArray(saveFrames));
    EXPECT_EQ(sim::callsOf(native::PlayerId).size(), 401u);
    EXPECT_EQ(sim::callsOf(native::EntityCoords).size(), 400u);
    const auto targeting = sim::callsOf(native::PlayerIsTargeting);
    ASSERT_EQ(targeting.size(), 400u);
    for (const sim::TraceEntry& entry : targeting) {
        ASSERT_THAT(entry.args, ElementsAre(5u)) << "frame " << entry.frame;
    }
}

// The save comes after the prompts are switched off and before the counter
// selection, and the character is asked for after it.
TEST_F(FrameTest, AFrameThatSavesAsksForThePlayersCharacterAfterTheSave) {
    sim::runFrames(autosaveInterval - 1);
    sim::world().trace.clear();
    sim::runFrame();
    std::vector<std::uint64_t> hashes;
    for (const auto& entry : sim::world().trace) {
        hashes.push_back(entry.hash);
    }
    const auto lastHide =
        std::prev(std::find(hashes.rbegin(), hashes.rend(), native::PromptSetVisible).base());
    const auto ped = std::find(hashes.begin(), hashes.end(), native::PlayerPedId);
    const auto firstDistance = std::find(hashes.begin(), hashes.end(), native::Distance);
    ASSERT_NE(ped, hashes.end());
    EXPECT_EQ(hashes.front(), native::EntityCoords) << "the frame still begins with the position";
    EXPECT_LT(lastHide, ped);
    EXPECT_LT(ped, firstDistance);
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
