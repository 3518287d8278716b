#pragma once
// The simulated game and script hook: what tests and teller-sim drive.
//
// A frame is one resume of the plug-in's script until it yields with scriptWait.
// Between frames the world can be read and changed freely.

#include "native/hook.h"
#include "sim/world.h"

#include <cstdint>
#include <string>
#include <vector>

namespace sim {

// A module's DllMain, as the loader calls it.
using DllMainFunction = BOOL(WINAPI*)(HINSTANCE, DWORD, void*);

// One call the plug-in made into the hook's registration functions.
struct HookEvent {
    std::string what; // "scriptRegister", "scriptUnregister", "keyboardHandlerRegister", ...
    HMODULE module = nullptr;       // the module handle passed
    const void* function = nullptr; // the script entry or keyboard handler passed
};

// The one simulated world, read and changed between frames.
World& world();
// A new world, as at a fresh start of the game; the script and registrations go too.
void resetWorld();

// Runs one frame; returns false when no script is registered.
bool runFrame();
// Runs count frames, one after another.
void runFrames(int count);
// Whether a script is registered and has not returned.
bool scriptRunning();
// Ends the script (its context is dropped without unwinding, as the hook does).
void stopScript();
// Ends the script and starts its registered entry afresh on the next frame.
void restartScript();

// Every registration call so far, in order.
const std::vector<HookEvent>& hookEvents();
// The keyboard handler registered now, or null.
KeyboardHandler keyboardHandler();
// Passes one keyboard message to the registered handler, as the hook would.
void sendKey(DWORD key, std::uint16_t repeats, std::uint8_t scanCode, BOOL isExtended,
             BOOL isWithAlt, BOOL wasDownBefore, BOOL isUpNow);

// The plug-in as a module the game loads: Teller.asi with LoadLibrary on Windows,
// the native build's Teller.so with dlopen. Loading runs its DllMain attach.
bool loadPlugin(const std::string& path);
// Unloads the module; its DllMain detach runs first.
void unloadPlugin();
// Whether a module is loaded now.
bool pluginLoaded();
// The plug-in linked into the test program: its DllMain called as the loader would.
void attachLinkedPlugin(DllMainFunction dllMain);
// The linked plug-in's DllMain detach.
void detachLinkedPlugin();

// What the game computes. The distance between two points, as a 32-bit float.
float gameDistance(const Vec3& a, const Vec3& b);
// The game's hash of a name: case-insensitive one-at-a-time.
Hash gameHash(const char* name);
// Where the player or a character stands; null for an unknown entity.
const Vec3* entityPositionOf(const World& world, std::int32_t entity);

// Trace helpers. The traced calls of one native, in order.
std::vector<TraceEntry> callsOf(std::uint64_t hash);
// One traced call as a line of text: hash, arguments and results.
std::string describeCall(const TraceEntry& entry);

} // namespace sim
