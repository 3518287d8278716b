#include "host/main_loop.h"

#include "native/hook.h"
#include "native/natives.h"

void startBankLoop(LoopState& state) {
    state = LoopState{};
    state.playerPed = fetchPlayerPed();
    state.settings = readSettings();
    state.targetingPlayer = fetchTargetingPlayer();
}

void runFrame(LoopState& state) {
    state.playerPos = entityPosition(state.playerPed);
    selectCounter(state.selection, state.playerPos);
}

void runBankLoop() {
    LoopState state;
    startBankLoop(state);
    for (;;) {
        runFrame(state);
        scriptWait(0);
    }
}
