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

using DllMainFunction = BOOL(WINAPI*)(HINSTANCE, DWORD, void*);

// One call the plug-in made into the hook's registration functions.
struct HookEvent {
    std::string what; // "scriptRegister", "scriptUnregister", "keyboardHandlerRegister", ...
    HMODULE module = nullptr;
    const void* function = nullptr;
};

World& world();
// A new world, as at a fresh start of the game; the script and registrations go too.
void resetWorld();

// Runs one frame; returns false when no script is registered.
bool runFrame();
void runFrames(int count);
bool scriptRunning();
// Ends the script (its context is dropped without unwinding, as the hook does).
void stopScript();
// Ends the script and starts its registered entry afresh on the next frame.
void restartScript();

const std::vector<HookEvent>& hookEvents();
KeyboardHandler keyboardHandler();
void sendKey(DWORD key, std::uint16_t repeats, std::uint8_t scanCode, BOOL isExtended,
             BOOL isWithAlt, BOOL wasDownBefore, BOOL isUpNow);

// The plug-in as a module the game loads: Teller.asi with LoadLibrary on Windows,
// the native build's Teller.so with dlopen. Loading runs its DllMain attach.
bool loadPlugin(const std::string& path);
void unloadPlugin();
bool pluginLoaded();
// The plug-in linked into the test program: its DllMain called as the loader would.
void attachLinkedPlugin(DllMainFunction dllMain);
void detachLinkedPlugin();

// What the game computes.
float gameDistance(const Vec3& a, const Vec3& b);
Hash gameHash(const char* name);
const Vec3* entityPositionOf(const World& world, std::int32_t entity);

// Trace helpers.
std::vector<TraceEntry> callsOf(std::uint64_t hash);

} // namespace sim
