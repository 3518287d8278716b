// The native call protocol: slot encoding of arguments and results.

#include "native/invoke.h"
#include "native/natives.h"
#include "support/fixture.h"
#include "ui/counter_menu.h"
#include "ui/prompts.h"

#include <gmock/gmock.h>

#include <bit>

using ::testing::ElementsAre;

namespace {

class InvokeTest : public GameTest {};

TEST_F(InvokeTest, ThirtyTwoBitArgumentsFillOnlyTheLowHalf) {
    runOnScriptContext([] { distanceBetween(Vec3{-1.0f, 0.5f, 2.0f}, Vec3{1.0f, 0.5f, 2.0f}); });
    const auto calls = sim::callsOf(native::Distance);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_THAT(calls[0].args, ElementsAre(0xBF800000u, 0x3F000000u, 0x40000000u, 0x3F800000u,
                                           0x3F000000u, 0x40000000u, 1u));
}

TEST_F(InvokeTest, NegativeIntegersAreNotSignExtended) {
    runOnScriptContext([] { callInt(native::EntityIsPed, sim::world().player.ped); });
    EXPECT_EQ(toSlot(-1), 0x00000000FFFFFFFFull);
    EXPECT_EQ(toSlot(std::int32_t{-2147483647 - 1}), 0x0000000080000000ull);
    EXPECT_EQ(toSlot(true), 1u);
    EXPECT_EQ(toSlot(0.6f), 0x3F19999Au);
}

TEST_F(InvokeTest, ResultsReadOnlyTheLowHalfOfASlot) {
    sim::world().player.ped = -7;
    Ped ped = 0;
    float distance = 0.0f;
    runOnScriptContext([&] {
        ped = fetchPlayerPed();
        distance = distanceBetween(Vec3{0.0f, 0.0f, 0.0f}, Vec3{3.0f, 4.0f, 0.0f});
    });
    EXPECT_EQ(ped, -7);
    EXPECT_EQ(distance, 5.0f);
    // The game leaves junk above a 32-bit answer; reading the whole slot would be wrong.
    EXPECT_NE(sim::callsOf(native::PlayerPedId)[0].results[0] >> 32, 0u);
}

TEST_F(InvokeTest, APositionFillsThreeSlots) {
    sim::world().player.position = Vec3{-307.64932f, 776.6514f, 118.762f};
    Vec3 position;
    runOnScriptContext([&] { position = entityPosition(sim::world().player.ped); });
    EXPECT_EQ(std::bit_cast<std::uint32_t>(position.x), 0xC399D31Du);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(position.y), 0x444229B1u);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(position.z), 0x42ED8625u);
}

TEST_F(InvokeTest, TheGameHashesLowerCasedNames) {
    Hash upper = 0;
    Hash lower = 0;
    runOnScriptContext([&] {
        upper = hashOf("INPUT_SPRINT");
        lower = hashOf("input_sprint");
    });
    EXPECT_EQ(upper, lower);
    EXPECT_EQ(upper, sim::gameHash("input_sprint"));
    // A known value of the one-at-a-time hash.
    EXPECT_EQ(sim::gameHash("a"), 0xCA2E9442u);
}

// A prompt takes only a control the game has, and a fault names an unknown one
// by the name the plug-in hashed, with where the game's controls are listed.
TEST_F(InvokeTest, APromptTakesOnlyAControlTheGameHas) {
    runOnScriptContext([] {
        for (const char* control : {"INPUT_CONTEXT_X", "INPUT_NOT_A_CONTROL_OF_THE_GAME"}) {
            const PromptId prompt = callInt(native::PromptRegisterBegin);
            callVoid(native::PromptSetControlAction, prompt, hashOf(control));
        }
    });
    auto& faults = sim::world().faults;
    ASSERT_THAT(sim::faultIds(sim::world()), ::testing::ElementsAre(sim::Fault::UnknownControl));
    const std::string text = sim::faultText(faults[0]);
    EXPECT_THAT(text, ::testing::HasSubstr("\"INPUT_NOT_A_CONTROL_OF_THE_GAME\" (0x"));
    EXPECT_THAT(text, ::testing::HasSubstr("sim/controls.cpp"));
    faults.clear();
}

} // namespace
