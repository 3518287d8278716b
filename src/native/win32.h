#pragma once
// The few Windows declarations the plug-in needs. The shipped DLL takes them from
// <windows.h>; the native test build declares them here and the simulated game
// provides stand-ins with Windows' behaviour.

#include <cstdint>

#ifdef _WIN32
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
using BOOL = int;                      // Windows' 32-bit truth value
using DWORD = std::uint32_t;           // an unsigned 32-bit value
using UINT = unsigned int;             // an unsigned int
using HINSTANCE = struct HINSTANCE__*; // a module handle
using HMODULE = HINSTANCE;             // the same, as the hook names it
constexpr BOOL TRUE = 1;               // what DllMain returns
// DllMain's reasons: the module leaves the process, joins it, a thread starts, ends.
constexpr DWORD DLL_PROCESS_DETACH = 0;
constexpr DWORD DLL_PROCESS_ATTACH = 1;
constexpr DWORD DLL_THREAD_ATTACH = 2;
constexpr DWORD DLL_THREAD_DETACH = 3;
#define WINAPI

// Milliseconds since the system started.
extern "C" DWORD GetTickCount();
// A key's integer value from an INI file, or the default.
extern "C" UINT GetPrivateProfileIntA(const char* section, const char* key, int defaultValue,
                                      const char* path);
// A key's text from an INI file into buffer, or the default: its length, at most
// size - 1 (a longer text is cut to fit).
extern "C" DWORD GetPrivateProfileStringA(const char* section, const char* key,
                                          const char* defaultValue, char* buffer, DWORD size,
                                          const char* path);
// A process environment variable into buffer: its length, the size it needs when
// the buffer is too small, 0 when it is not set.
extern "C" DWORD GetEnvironmentVariableA(const char* name, char* buffer, DWORD size);
// This process's id, which no other running process has.
extern "C" DWORD GetCurrentProcessId();
// A null value removes the variable.
extern "C" BOOL SetEnvironmentVariableA(const char* name, const char* value);
// What GetFileAttributesA answers for a path with nothing at it.
constexpr DWORD INVALID_FILE_ATTRIBUTES = 0xFFFFFFFF;
// The attributes of what is at the path.
extern "C" DWORD GetFileAttributesA(const char* path);
// The working folder into buffer; its length.
extern "C" DWORD GetCurrentDirectoryA(DWORD capacity, char* buffer);
// Hands a text to the debugger.
extern "C" void OutputDebugStringA(const char* text);
#endif
