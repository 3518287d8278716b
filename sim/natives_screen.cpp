// The screen's fade and the player's control.

#include "sim/dispatch.h"

#include <string>

namespace sim {
namespace {

// A fade to black or back, counted in frames of the game's frame time: a fade of
// no time is done at once.
void startFade(World& world, Call& call, ScreenFade under, ScreenFade done,
               std::int32_t& recorded) {
    const std::int32_t milliseconds = argInt(call, 0);
    if (milliseconds < 0) {
        fault(world, Fault::NegativeFadeDuration, std::to_string(milliseconds) + " ms");
        return;
    }
    recorded = milliseconds;
    ScreenWorld& screen = world.screen;
    screen.framesLeft = framesOf(milliseconds);
    screen.fade = screen.framesLeft > 0 ? under : done;
}

void fadeOut(World& world, Call& call) {
    startFade(world, call, ScreenFade::FadingOut, ScreenFade::Dark,
              world.screen.fadeOutMilliseconds);
}

void fadeIn(World& world, Call& call) {
    startFade(world, call, ScreenFade::FadingIn, ScreenFade::Clear,
              world.screen.fadeInMilliseconds);
}

// True only once a fade out has run its whole duration.
void fadedOut(World& world, Call& call) {
    resultInt(call, world.screen.fade == ScreenFade::Dark ? 1 : 0);
}

// The player, on or off, no flags, and false: the form the game's own scripts use.
void setPlayerControl(World& world, Call& call) {
    if (argInt(call, 0) != world.player.playerId) {
        fault(world, Fault::OtherPlayersControl, "player " + std::to_string(argInt(call, 0)));
        return;
    }
    const std::int32_t on = argInt(call, 1);
    if (on != 0 && on != 1) {
        fault(world, Fault::ControlNotOnOff, std::to_string(on));
        return;
    }
    if (argInt(call, 2) != 0 || argInt(call, 3) != 0) {
        fault(world, Fault::ControlFlags,
              std::to_string(argInt(call, 2)) + ", " + std::to_string(argInt(call, 3)));
        return;
    }
    world.player.hasControl = on != 0;
}

const NativeSpec natives[] = {
    {0x40C719A5E410B9E4, "DO_SCREEN_FADE_OUT", "i", fadeOut},
    {0x6A053CF596F67DF7, "DO_SCREEN_FADE_IN", "i", fadeIn},
    {0xF5472C80DF2FF847, "IS_SCREEN_FADED_OUT", "", fadedOut},
    {0x4D51E59243281D80, "SET_PLAYER_CONTROL", "iiii", setPlayerControl},
};

} // namespace

std::span<const NativeSpec> screenNatives() {
    return natives;
}

// A frame of the game's frame time passes for the fade under way.
void advanceFade(World& world) {
    ScreenWorld& screen = world.screen;
    if (screen.framesLeft == 0 || --screen.framesLeft > 0) {
        return;
    }
    if (screen.fade == ScreenFade::FadingOut) {
        screen.fade = ScreenFade::Dark;
    } else if (screen.fade == ScreenFade::FadingIn) {
        screen.fade = ScreenFade::Clear;
    }
}

} // namespace sim
