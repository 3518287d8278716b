#pragma once
// Waiting until morning outside a closed bank, as the game's own closed-shop wait
// does it: the player's control taken, the screen faded out, the clock moved on
// to the opening hour once the screen is dark, the screen faded in and the
// control given back. No frame waits for the fade: it is a small state of the loop.

#include "native/process_record.h"
#include "native/types.h"

#include <cstdint>

namespace native {
// clang-format off: each hash beside its name in the public native references
constexpr std::uint64_t SetPlayerControl = 0x4D51E59243281D80;   // SET_PLAYER_CONTROL
constexpr std::uint64_t ScreenFadeOut = 0x40C719A5E410B9E4;      // DO_SCREEN_FADE_OUT
constexpr std::uint64_t ScreenFadeIn = 0x6A053CF596F67DF7;       // DO_SCREEN_FADE_IN
constexpr std::uint64_t ScreenFadedOut = 0xF5472C80DF2FF847;     // IS_SCREEN_FADED_OUT
constexpr std::uint64_t AdvanceClockTimeTo = 0x0184750AE88D0B1D; // ADVANCE_CLOCK_TIME_TO
// clang-format on
} // namespace native

// How long the screen takes to fade out, and to fade in again, in milliseconds:
// the lengths of the game's own wait.
constexpr std::int32_t waitFadeOutMilliseconds = 2000;
constexpr std::int32_t waitFadeInMilliseconds = 1500;
// The frames a wait waits for the screen to be dark before it gives up: another
// script may fade the screen in meanwhile, and the player must not be left
// without control. Ten seconds at 60 frames a second, well past the fade.
constexpr std::int32_t waitGiveUpFrames = 600;

// The record of a fade under way: a run that ends while the screen is dark (a
// restart of the script, a hot reload) leaves it, and the next run fades the
// screen in and gives the control back at start-up.
inline constexpr ProcessRecord waitFadeRecord{"TELLER_WAIT_FADE", 0};

// The wait as the loop keeps it from frame to frame.
struct MorningWait {
    bool fading = false;           // the control is taken and the screen fades out or is dark
    std::int32_t fromHour = 0;     // the clock hour in which the wait began, for the log
    std::int32_t framesWaited = 0; // frames since the fade out began, up to waitGiveUpFrames
};

// The wait begins: the control is taken and the screen fades out.
void beginMorningWait(MorningWait& wait, PlayerId player, std::int32_t fromHour,
                      std::int32_t openHour);
// A frame of a wait under way: once the screen is dark, the clock moves on to
// openHour and the screen fades in with the control given back. A player seen
// dead, or a screen not dark after waitGiveUpFrames, ends the wait at once, the
// clock left as it is.
void continueMorningWait(MorningWait& wait, PlayerId player, std::int32_t openHour,
                         bool playerDead);
// At start-up: a fade the run before left under way is ended, the screen faded
// in and the control given back.
void endLeftoverWaitFade(PlayerId player);
