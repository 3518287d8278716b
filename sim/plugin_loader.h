#pragma once
// The plug-in as a module the game loads: Teller.asi with LoadLibrary on Windows,
// the native build's Teller.so with dlopen.

#include "native/hook.h"

#include <string>

namespace sim {

// The plug-in module's entry point.
using DllMainFunction = BOOL(WINAPI*)(HINSTANCE, DWORD, void*);

// Loads the module and runs its DllMain attach; false if it cannot be loaded.
bool loadPlugin(const std::string& path);
// Runs its DllMain detach and unloads it.
void unloadPlugin();
// Whether a module is loaded.
bool pluginLoaded();

} // namespace sim
