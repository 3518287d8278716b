#pragma once
// The script hook's interface, as the plug-in uses it. The hook exports these
// under MSVC-decorated C++ names; the import library made from hook.def binds
// the plain names below to those exports, so the declarations are C linkage.

#include "native/win32.h"

#include <cstdint>

using ScriptEntry = void (*)();
using KeyboardHandler = void (*)(DWORD key, std::uint16_t repeats, std::uint8_t scanCode,
                                 BOOL isExtended, BOOL isWithAlt, BOOL wasDownBefore, BOOL isUpNow);

extern "C" {
void scriptRegister(HMODULE module, ScriptEntry entry);
void scriptUnregister(HMODULE module);
void keyboardHandlerRegister(KeyboardHandler handler);
void keyboardHandlerUnregister(KeyboardHandler handler);
void nativeInit(std::uint64_t hash);
void nativePush64(std::uint64_t slot);
std::uint64_t* nativeCall();
void scriptWait(DWORD milliseconds);
}
