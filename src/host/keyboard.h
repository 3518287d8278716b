#pragma once
// The keyboard handler and the table it keeps. Nothing in the plug-in reads the
// table; it is kept so that later features can see recent key presses.

#include "native/win32.h"

#include <cstdint>

// The last keyboard message seen for one key.
struct KeyState {
    std::uint32_t tick;      // GetTickCount when it arrived, in milliseconds
    std::int32_t fifthArg;   // the handler's fifth argument, as received
    std::int32_t sixthArg;   // its sixth
    std::int32_t seventhArg; // its seventh
};

// Key codes 0 to 254 are kept; 255 and above are ignored.
constexpr int keyStateCount = 255;
// One entry per key code, zero at process start, never cleared.
extern KeyState keyStates[keyStateCount];

// Called by the script hook with each keyboard message it passes on.
void onKeyboardMessage(DWORD key, std::uint16_t repeats, std::uint8_t scanCode, BOOL fourthArg,
                       BOOL fifthArg, BOOL sixthArg, BOOL seventhArg);
