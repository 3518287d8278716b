#pragma once
// The script hook's interface, as the plug-in uses it. The hook exports these
// under MSVC-decorated C++ names; the import library made from hook.def binds
// the plain names below to those exports, so the declarations are C linkage.

#include "native/win32.h"

#include <cstdint>

// The script's entry, run by the hook on the script's own context.
using ScriptEntry = void (*)();
// Called by the hook with each keyboard message it passes on.
using KeyboardHandler = void (*)(DWORD key, std::uint16_t repeats, std::uint8_t scanCode,
                                 BOOL isExtended, BOOL isWithAlt, BOOL wasDownBefore, BOOL isUpNow);

extern "C" {
// Registers the module's script; the hook runs it later.
void scriptRegister(HMODULE module, ScriptEntry entry);
// Ends and forgets the module's script.
void scriptUnregister(HMODULE module);
// Registers a keyboard handler.
void keyboardHandlerRegister(KeyboardHandler handler);
// Unregisters it again.
void keyboardHandlerUnregister(KeyboardHandler handler);
// Opens a call of the native with this hash.
void nativeInit(std::uint64_t hash);
// Appends one 64-bit argument slot to the open call.
void nativePush64(std::uint64_t slot);
// Makes the call; the result slots stay valid until the next call.
std::uint64_t* nativeCall();
// Yields to the game; returns when the hook resumes the script.
void scriptWait(DWORD milliseconds);
}
