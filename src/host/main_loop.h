#pragma once
// The script's whole life: start-up once, then one pass of the loop per frame.

#include "host/settings.h"
#include "host/wait_step.h"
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
    Ped playerPed = 0;                               // fetched at start-up and at each save
    PlayerId targetingPlayer = 0;                    // fetched once at start-up
    Settings settings;                               // read once at start-up
    std::int32_t saveCounter = 0;                    // frames since the last save
    Vec3 playerPos;                                  // read at the top of every frame
    CounterSelection selection = initialSelection(); // the stand spot and heading selected last
    BankSites sites;                                 // blips, closed frames, daytime-only flag
    CounterMenu menu;                                // the menu state and the pending thanks
    BalanceText balanceText;                         // the HUD text of this frame
    DebtText debtText;                               // the HUD's debt line of this frame
    bool deathHandled = false;                       // the death penalty's latch
    WaitStep waitStep;                               // "Wait until morning", when it is on
};

// The start-up sequence: registers the prompts, fetches the game handles, reads the
// settings and loads the account.
void startBankLoop(LoopState& state);
// One frame, up to but not including the yield.
void runFrame(LoopState& state);
// Start-up, then frames for as long as the script hook keeps the script running.
[[noreturn]] void runBankLoop();
