// Loading Teller.asi as the game does: LoadLibrary runs its DllMain, and the DLL
// imports the hook from the simulated ScriptHookRDR2.dll bound to this game.

#include "sim/plugin_loader.h"

#include "sim/bridge/hook_table.h"

#include <cstdio>

namespace sim {
namespace {

// The entries are matched to HookTable's members by position, so their order has to follow that
// struct. The bridge receives this table's address, which stays valid because the table has static
// storage.
const HookTable hookTable = {scriptRegister,
                             scriptUnregister,
                             keyboardHandlerRegister,
                             keyboardHandlerUnregister,
                             nativeInit,
                             nativePush64,
                             nativeCall,
                             scriptWait};

HMODULE loadedPlugin = nullptr;

// Binds once per process: the bridge is not freed here, so later plug-in loads reuse the binding.
// The flag is set only after success, so a failed attempt is tried again on the next load.
bool bindBridge() {
    static bool bound = false;
    if (bound) {
        return true;
    }
    HMODULE bridge = LoadLibraryA("ScriptHookRDR2.dll");
    if (bridge == nullptr) {
        std::fprintf(stderr, "cannot load the simulated ScriptHookRDR2.dll\n");
        return false;
    }
    auto bind = reinterpret_cast<BindHookFunction>(
        reinterpret_cast<void*>(GetProcAddress(bridge, "simBindHook")));
    if (bind == nullptr) {
        std::fprintf(stderr, "ScriptHookRDR2.dll is not the simulated hook\n");
        return false;
    }
    bind(&hookTable);
    bound = true;
    return true;
}

} // namespace

bool loadPlugin(const std::string& path) {
    // The bridge must be bound before the plug-in loads, since DllMain runs inside LoadLibraryA. A
    // second load without an unload in between returns false and leaves the loaded module alone.
    if (loadedPlugin != nullptr || !bindBridge()) {
        return false;
    }
    loadedPlugin = LoadLibraryA(path.c_str());
    if (loadedPlugin == nullptr) {
        std::fprintf(stderr, "cannot load %s (error %lu)\n", path.c_str(), GetLastError());
        return false;
    }
    return true;
}

// Clearing the handle lets loadPlugin accept a module again; with nothing loaded this does
// nothing.
void unloadPlugin() {
    if (loadedPlugin != nullptr) {
        FreeLibrary(loadedPlugin);
        loadedPlugin = nullptr;
    }
}

bool pluginLoaded() {
    return loadedPlugin != nullptr;
}

} // namespace sim
