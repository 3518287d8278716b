#include "host/keyboard.h"

KeyState keyStates[keyStateCount] = {};

// The hook names no meaning for the last three arguments that Teller relies on:
// they are kept as received, by their place.
void onKeyboardMessage(DWORD key, std::uint16_t, std::uint8_t, BOOL, BOOL fifthArg, BOOL sixthArg,
                       BOOL seventhArg) {
    if (key >= keyStateCount) {
        return;
    }
    keyStates[key] =
        KeyState{static_cast<std::uint32_t>(GetTickCount()), fifthArg, sixthArg, seventhArg};
}
