// The simulated ScriptHookRDR2.dll: it exports the hook's functions under their
// decorated names (see ScriptHookRDR2.def) and forwards them to the simulated
// game that bound itself with simBindHook.

#include "sim/bridge/hook_table.h"

namespace {
const HookTable* bound = nullptr;
}

extern "C" {
__declspec(dllexport) void simBindHook(const HookTable* table) {
    bound = table;
}

void bridgeScriptRegister(HMODULE module, ScriptEntry entry) {
    bound->scriptRegister(module, entry);
}
void bridgeScriptUnregister(HMODULE module) {
    bound->scriptUnregister(module);
}
void bridgeKeyboardHandlerRegister(KeyboardHandler handler) {
    bound->keyboardHandlerRegister(handler);
}
void bridgeKeyboardHandlerUnregister(KeyboardHandler handler) {
    bound->keyboardHandlerUnregister(handler);
}
void bridgeNativeInit(std::uint64_t hash) {
    bound->nativeInit(hash);
}
void bridgeNativePush64(std::uint64_t slot) {
    bound->nativePush64(slot);
}
std::uint64_t* bridgeNativeCall() {
    return bound->nativeCall();
}
void bridgeScriptWait(DWORD milliseconds) {
    bound->scriptWait(milliseconds);
}
}
