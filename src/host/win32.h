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
using BOOL = int;
using DWORD = std::uint32_t;
using UINT = unsigned int;
using HINSTANCE = struct HINSTANCE__*;
using HMODULE = HINSTANCE;
constexpr BOOL TRUE = 1;
constexpr DWORD DLL_PROCESS_DETACH = 0;
constexpr DWORD DLL_PROCESS_ATTACH = 1;
constexpr DWORD DLL_THREAD_ATTACH = 2;
constexpr DWORD DLL_THREAD_DETACH = 3;
#define WINAPI

extern "C" DWORD GetTickCount();
extern "C" UINT GetPrivateProfileIntA(const char* section, const char* key, int defaultValue,
                                      const char* path);
extern "C" DWORD GetEnvironmentVariableA(const char* name, char* buffer, DWORD size);
// A null value removes the variable.
extern "C" BOOL SetEnvironmentVariableA(const char* name, const char* value);
constexpr DWORD INVALID_FILE_ATTRIBUTES = 0xFFFFFFFF;
extern "C" DWORD GetFileAttributesA(const char* path);
extern "C" DWORD GetCurrentDirectoryA(DWORD capacity, char* buffer);
extern "C" void OutputDebugStringA(const char* text);
#endif
