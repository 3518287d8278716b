// The DLL entry and the keyboard handler.

#include "host/keyboard.h"
#include "support/fixture.h"

#include <gmock/gmock.h>

// Calls the DLL entry directly and checks, from the hook events the simulation records, that the
// script and the keyboard handler are registered and unregistered in a fixed order. The keyboard
// tests attach through the fixture instead, send key messages and read the handler's result from
// the global keyStates table, which is indexed by key code. Tests that call DllMain to attach also
// detach, so that no registration outlives them.
extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD, void*);

using ::testing::ElementsAre;
using ::testing::Field;

namespace {

class EntryTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // The tests compare the whole event list and use fixed indices, so the record must start
        // with this test's own events.
        forgetEarlierGames();
    }
};

// Keeps the order of the events, which is what the ElementsAre checks rely on.
std::vector<std::string> eventNames() {
    std::vector<std::string> names;
    for (const sim::HookEvent& event : sim::hookEvents()) {
        names.push_back(event.what);
    }
    return names;
}

TEST_F(EntryTest, AttachRegistersTheScriptThenTheKeyboardHandler) {
    // An arbitrary handle, used to check that the same value reaches the registration.
    auto module = reinterpret_cast<HMODULE>(0x1234);
    EXPECT_EQ(DllMain(module, DLL_PROCESS_ATTACH, nullptr), TRUE);
    // An assertion that stops the test, because the lines below index the two events.
    ASSERT_THAT(eventNames(), ElementsAre("scriptRegister", "keyboardHandlerRegister"));
    EXPECT_EQ(sim::hookEvents()[0].module, module);
    EXPECT_NE(sim::hookEvents()[0].function, nullptr);
    EXPECT_EQ(sim::hookEvents()[1].function, reinterpret_cast<const void*>(&onKeyboardMessage));
    EXPECT_EQ(DllMain(module, DLL_PROCESS_DETACH, nullptr), TRUE);
}

TEST_F(EntryTest, DetachUnregistersTheScriptThenTheKeyboardHandler) {
    auto module = reinterpret_cast<HMODULE>(0x1234);
    DllMain(module, DLL_PROCESS_ATTACH, nullptr);
    sim::runFrames(3);
    EXPECT_EQ(DllMain(module, DLL_PROCESS_DETACH, nullptr), TRUE);
    EXPECT_THAT(eventNames(), ElementsAre("scriptRegister", "keyboardHandlerRegister",
                                          "scriptUnregister", "keyboardHandlerUnregister"));
    EXPECT_EQ(sim::hookEvents()[2].module, module);
    EXPECT_EQ(sim::hookEvents()[3].function, reinterpret_cast<const void*>(&onKeyboardMessage));
    EXPECT_FALSE(sim::scriptRunning());
    EXPECT_EQ(sim::keyboardHandler(), nullptr);
}

TEST_F(EntryTest, ThreadNotificationsChangeNothing) {
    auto module = reinterpret_cast<HMODULE>(0x1234);
    DllMain(module, DLL_PROCESS_ATTACH, nullptr);
    EXPECT_EQ(DllMain(module, DLL_THREAD_ATTACH, nullptr), TRUE);
    EXPECT_EQ(DllMain(module, DLL_THREAD_DETACH, nullptr), TRUE);
    // The two events are those of the process attach; the thread notifications added none.
    EXPECT_EQ(sim::hookEvents().size(), 2u);
    EXPECT_TRUE(sim::scriptRunning());
    DllMain(module, DLL_PROCESS_DETACH, nullptr);
}

class KeyboardTest : public GameTest {};

TEST_F(KeyboardTest, RecordsTheTickAndTheLastThreeArguments) {
    attachLinked();
    // The exact tick cannot be known in advance, so it is bracketed by readings taken before and
    // after the message.
    const DWORD before = GetTickCount();
    sim::sendKey(254, 1, 2, 3, 40, 50, 60);
    const DWORD after = GetTickCount();
    const KeyState& state = keyStates[254];
    EXPECT_GE(state.tick, before);
    EXPECT_LE(state.tick, after);
    EXPECT_EQ(state.fifthArg, 40);
    EXPECT_EQ(state.sixthArg, 50);
    EXPECT_EQ(state.seventhArg, 60);
}

TEST_F(KeyboardTest, ASecondMessageOverwritesTheWholeEntry) {
    attachLinked();
    sim::sendKey(65, 1, 1, 1, 7, 8, 9);
    // Zeros replace the earlier 7 and 9, so old values are neither kept nor merged.
    sim::sendKey(65, 0, 0, 0, 0, 1, 0);
    EXPECT_EQ(keyStates[65].fifthArg, 0);
    EXPECT_EQ(keyStates[65].sixthArg, 1);
    EXPECT_EQ(keyStates[65].seventhArg, 0);
}

TEST_F(KeyboardTest, KeyCodesFrom255OnChangeNothing) {
    attachLinked();
    // Key code 254 is the last one recorded, so its entry is the neighbour an accepted 255 would
    // be closest to. The largest DWORD is tried as well.
    const KeyState before = keyStates[254];
    for (DWORD key : {255u, 256u, 0xFFFFFFFFu}) {
        sim::sendKey(key, 1, 1, 1, 11, 12, 13);
    }
    EXPECT_EQ(keyStates[254].fifthArg, before.fifthArg);
    EXPECT_EQ(keyStates[254].seventhArg, before.seventhArg);
}

} // namespace
