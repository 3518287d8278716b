#pragma once
// The table through which the simulated ScriptHookRDR2.dll forwards every hook
// call to the simulated game, which lives in the program that loaded it.

#include "native/hook.h"

// The simulated game's implementation of each of the hook's eight functions.
struct HookTable {
    void (*scriptRegister)(HMODULE, ScriptEntry); // each member is the hook function of its name
    void (*scriptUnregister)(HMODULE);
    void (*keyboardHandlerRegister)(KeyboardHandler);
    void (*keyboardHandlerUnregister)(KeyboardHandler);
    void (*nativeInit)(std::uint64_t);
    void (*nativePush64)(std::uint64_t);
    std::uint64_t* (*nativeCall)();
    void (*scriptWait)(DWORD);
};

// The bridge's export that the program calls to hand it the table.
using BindHookFunction = void (*)(const HookTable*);
