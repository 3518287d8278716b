// The built plug-in module, loaded as the game loads it: Teller.asi with
// LoadLibrary against the simulated ScriptHookRDR2.dll under wine, or the native
// build's Teller.so.

#include "native/natives.h"
#include "support/fixture.h"
#include "support/visit.h"
#include "ui/prompt_table.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAreArray;

namespace {

class ModuleTest : public GameTest {};

TEST_F(ModuleTest, LoadingRegistersAndTheScriptRunsFrames) {
    const Ped otherPed = sim::handleOf(sim::HandleKind::Character, 42);
    sim::world().player.ped = otherPed;
    loadModule();
    ASSERT_EQ(sim::hookEvents().size(), 2u);
    EXPECT_EQ(sim::hookEvents()[0].what, "scriptRegister");
    EXPECT_EQ(sim::hookEvents()[1].what, "keyboardHandlerRegister");
    for (int frame = 1; frame <= 300; ++frame) {
        ASSERT_TRUE(sim::runFrame());
    }
    const auto positions = sim::callsOf(native::EntityCoords);
    ASSERT_EQ(positions.size(), 1u);
    EXPECT_THAT(positions[0].args, ElementsAre(std::uint64_t{otherPed}, 1u, 0u));
    sim::sendKey(13, 1, 28, 0, 0, 0, 1);
}

TEST_F(ModuleTest, UnloadingUnregistersBoth) {
    loadModule();
    sim::runFrames(5);
    sim::unloadPlugin();
    ASSERT_EQ(sim::hookEvents().size(), 4u);
    EXPECT_EQ(sim::hookEvents()[2].what, "scriptUnregister");
    EXPECT_EQ(sim::hookEvents()[3].what, "keyboardHandlerUnregister");
    EXPECT_FALSE(sim::scriptRunning());
    EXPECT_FALSE(sim::runFrame());
}

TEST_F(ModuleTest, TheModuleCanBeLoadedAgain) {
    for (int round = 0; round < 3; ++round) {
        loadModule();
        sim::runFrames(10);
        sim::unloadPlugin();
    }
    EXPECT_EQ(sim::hookEvents().size(), 12u);
}

} // namespace

namespace {

// The hook unloading and loading the plug-in again and again in one process, as
// a hot reload does: every registration is undone, frames go on in between, and
// each copy removes the blips and deletes the prompts of the copy before it.
TEST_F(ModuleTest, AHundredHotReloadsStayBalanced) {
    for (int round = 0; round < 100; ++round) {
        loadModule();
        ASSERT_TRUE(sim::runFrame()) << "round " << round;
        sim::runFrames(19);
        ASSERT_EQ(sim::liveBlips(sim::world()).size(), std::size_t{counterCount})
            << "round " << round;
        ASSERT_EQ(sim::scriptPromptCount(sim::world()), std::size_t{promptCount})
            << "round " << round;
        sim::unloadPlugin();
        ASSERT_FALSE(sim::scriptRunning());
    }
    EXPECT_EQ(sim::liveBlips(sim::world()).size(), std::size_t{counterCount});
    int registered = 0;
    int handlers = 0;
    for (const sim::HookEvent& event : sim::hookEvents()) {
        registered += event.what == "scriptRegister"     ? 1
                      : event.what == "scriptUnregister" ? -1
                                                         : 0;
        handlers += event.what == "keyboardHandlerRegister"     ? 1
                    : event.what == "keyboardHandlerUnregister" ? -1
                                                                : 0;
    }
    EXPECT_EQ(sim::hookEvents().size(), 400u);
    EXPECT_EQ(registered, 0);
    EXPECT_EQ(handlers, 0);
    EXPECT_EQ(sim::keyboardHandler(), nullptr);
}

// Wherever a copy is unloaded (at the clerk, in the main menu, in the deposit
// menu), the game keeps its prompts switched as it left them, and the next copy
// must delete them: each text is offered once.
TEST_F(ModuleTest, AHundredHotReloadsOfferEachPromptOnce) {
    writeFile("Banking.dat", "50000 0");
    sim::setCash(2000); // with $500 in the bank and $20 on hand, every option is offered
    std::vector<std::string> depositMenu;
    for (PromptKey key : depositMenuOrder) {
        depositMenu.push_back(promptText(key));
    }
    for (int round = 0; round < 100; ++round) {
        loadModule();
        standAtCounter(0);
        targetClerk(0);
        sim::runFrames(2);
        ASSERT_THAT(sim::offeredTexts(), ElementsAre(promptText(PromptKey::Banking)))
            << "round " << round;
        if (round % 3 > 0) {
            visitCounter(0);
            ASSERT_THAT(sim::offeredTexts(),
                        ::testing::UnorderedElementsAreArray(menuTexts(mainMenuOrder)))
                << "round " << round;
        }
        if (round % 3 > 1) {
            openDepositMenu();
            sim::runFrame();
            ASSERT_THAT(sim::offeredTexts(), UnorderedElementsAreArray(depositMenu))
                << "round " << round;
        }
        sim::unloadPlugin();
    }
}

} // namespace

namespace {

// Unloading really unloads: the next load starts with the process-wide state of a
// new process, so the balance comes only from Banking.dat.
TEST_F(ModuleTest, ALoadAfterAnUnloadStartsWithFreshProcessState) {
    writeFile("Banking.dat", "5000 0");
    standAtCounter(0);
    loadModule();
    sim::runFrame();
    EXPECT_EQ(sim::hudShown().balance, "$50");
    sim::unloadPlugin();
    std::filesystem::remove(workDir / "Banking.dat");
    loadModule();
    sim::runFrame();
    EXPECT_EQ(sim::hudShown().balance, "$0");
}

} // namespace
