#pragma once
// The simulated script hook: the world it holds, the frames it runs, the script
// and keyboard handlers registered with it, and the trace of native calls.
//
// A frame is one resume of the plug-in's script until it yields with scriptWait.
// Between frames the world can be read and changed freely.

#include "native/hook.h"
#include "sim/world.h"

#include <cstdint>
#include <string>
#include <vector>

namespace sim {

// One call the plug-in made into the hook's registration functions.
struct HookEvent {
    std::string what; // "scriptRegister", "scriptUnregister", "keyboardHandlerRegister", ...
    HMODULE module = nullptr;       // the module handle passed
    const void* function = nullptr; // the script entry or keyboard handler passed
};

// The game's world, as the natives read and change it.
World& world();
// A new world, as at a fresh start of the game; the script and registrations go too.
void resetWorld();

// Runs one frame; returns false when no script is registered.
bool runFrame();
// Runs count frames.
void runFrames(int count);
// Whether a script is registered.
bool scriptRunning();
// Ends the script (its context is dropped without unwinding, as the hook does).
void stopScript();
// Ends the script and starts its registered entry afresh on the next frame.
void restartScript();

// What a new game session does with the prompts of the one before.
enum class SessionPrompts {
    Freed,          // every prompt is freed and its handle names nothing
    HandedToTheGame // every prompt is freed and the game's own prompts take the handles
};
// The player loads a save: the hook starts the script again, and the game frees
// every prompt of the session before.
void startNewGameSession(SessionPrompts prompts);

// Every registration call the plug-in made, in order.
const std::vector<HookEvent>& hookEvents();
// The keyboard handler registered last, or null.
KeyboardHandler keyboardHandler();
// Sends a key event to every registered keyboard handler.
void sendKey(DWORD key, std::uint16_t repeats, std::uint8_t scanCode, BOOL isExtended,
             BOOL isWithAlt, BOOL wasDownBefore, BOOL isUpNow);

// The traced calls of this native.
std::vector<TraceEntry> callsOf(std::uint64_t hash);

} // namespace sim
