#pragma once
// The script's whole life: start-up once, then one pass of the loop per frame.

#include "host/settings.h"
#include "native/types.h"
#include "ui/counter_menu.h"
#include "ui/hud.h"
#include "world/bank_sites.h"
#include "world/counters.h"

#include <cstdint>

// A save every this many frames, whether or not anything changed.
constexpr std::int32_t autosaveInterval = 61;

// Everything that lasts from frame to frame and belongs to one run of the script.
struct LoopState {
    Ped playerPed = 0;
    PlayerId targetingPlayer = 0;
    Settings settings;
    std::int32_t saveCounter = 0;
    Vec3 playerPos;
    CounterSelection selection = initialSelection();
    BankSites sites;
    CounterMenu menu;
    BalanceText balanceText;
    bool deathHandled = false;
};

// The start-up sequence: registers the prompts, fetches the game handles, reads the
// settings and loads the account.
void startBankLoop(LoopState& state);
// One frame, up to but not including the yield.
void runFrame(LoopState& state);
// Start-up, then frames for as long as the script hook keeps the script running.
[[noreturn]] void runBankLoop();
