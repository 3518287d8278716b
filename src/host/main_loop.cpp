#include "host/main_loop.h"

#include "account/account.h"
#include "native/hook.h"
#include "native/natives.h"

void startBankLoop(LoopState& state) {
    state = LoopState{};
    state.playerPed = fetchPlayerPed();
    state.settings = readSettings();
    state.targetingPlayer = fetchTargetingPlayer();
    loadAccount();
}

namespace {

// A save every 61st frame, whether or not anything changed.
void countToAutosave(std::int32_t& saveCounter) {
    ++saveCounter;
    if (saveCounter > 60) {
        saveAccount();
        saveCounter = 0;
    }
}

} // namespace

void runFrame(LoopState& state) {
    state.playerPos = entityPosition(state.playerPed);
    countToAutosave(state.saveCounter);
    selectCounter(state.selection, state.playerPos);
    if (atCounter(state.playerPos)) {
        removeBankBlips(state.sites);
    } else {
        updateBankSites(state.sites);
    }
}

void runBankLoop() {
    LoopState state;
    startBankLoop(state);
    for (;;) {
        runFrame(state);
        scriptWait(0);
    }
}
