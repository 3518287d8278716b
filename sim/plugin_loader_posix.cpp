// Loading the native build's plug-in module as the game loads Teller.asi: the
// module is mapped, then its DllMain runs; unloading runs DllMain first.

#include "sim/plugin_loader.h"

#include <cstdio>
#include <dlfcn.h>

namespace sim {
namespace {

struct Loaded {
    void* handle = nullptr;
    DllMainFunction dllMain = nullptr;
    HMODULE module = nullptr;
};

Loaded& loaded() {
    static Loaded instance;
    return instance;
}

} // namespace

bool loadPlugin(const std::string& path) {
    Loaded& plugin = loaded();
    if (plugin.handle != nullptr) {
        return false;
    }
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        std::fprintf(stderr, "cannot load %s: %s\n", path.c_str(), dlerror());
        return false;
    }
    auto entry = reinterpret_cast<DllMainFunction>(dlsym(handle, "DllMain"));
    if (entry == nullptr) {
        std::fprintf(stderr, "%s has no DllMain\n", path.c_str());
        dlclose(handle);
        return false;
    }
    plugin = {handle, entry, reinterpret_cast<HMODULE>(handle)};
    plugin.dllMain(plugin.module, DLL_PROCESS_ATTACH, nullptr);
    return true;
}

void unloadPlugin() {
    Loaded& plugin = loaded();
    if (plugin.handle == nullptr) {
        return;
    }
    plugin.dllMain(plugin.module, DLL_PROCESS_DETACH, nullptr);
    dlclose(plugin.handle);
    plugin = {};
}

bool pluginLoaded() {
    return loaded().handle != nullptr;
}

} // namespace sim
