// The plug-in linked into a test program: its DllMain is called as the loader would.

#include "sim/linked_plugin.h"

namespace sim {
namespace {
DllMainFunction linkedDllMain = nullptr;
HMODULE linkedModule() {
    return reinterpret_cast<HMODULE>(&linkedDllMain);
}
} // namespace

void attachLinkedPlugin(DllMainFunction dllMain) {
    linkedDllMain = dllMain;
    dllMain(linkedModule(), DLL_PROCESS_ATTACH, nullptr);
}

void detachLinkedPlugin() {
    if (linkedDllMain != nullptr) {
        linkedDllMain(linkedModule(), DLL_PROCESS_DETACH, nullptr);
        linkedDllMain = nullptr;
    }
}

} // namespace sim
