#include "host/keyboard.h"

KeyState keyStates[keyStateCount] = {};

void onKeyboardMessage(DWORD key, std::uint16_t, std::uint8_t, BOOL, BOOL isWithAlt,
                       BOOL wasDownBefore, BOOL isUpNow) {
    if (key >= keyStateCount) {
        return;
    }
    keyStates[key] =
        KeyState{static_cast<std::uint32_t>(GetTickCount()), isWithAlt, wasDownBefore, isUpNow};
}
