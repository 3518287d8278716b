#pragma once
// The keyboard handler and the table it keeps. Nothing in the plug-in reads the
// table; it is kept so that later features can see recent key presses.

#include "native/win32.h"

#include <cstdint>

struct KeyState {
    std::uint32_t tick;
    std::int32_t fifthArg;
    std::int32_t sixthArg;
    std::int32_t seventhArg;
};

constexpr int keyStateCount = 255;
extern KeyState keyStates[keyStateCount];

// Called by the script hook with each keyboard message it passes on.
void onKeyboardMessage(DWORD key, std::uint16_t repeats, std::uint8_t scanCode, BOOL isExtended,
                       BOOL isWithAlt, BOOL wasDownBefore, BOOL isUpNow);
