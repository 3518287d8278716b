#include "host/main_loop.h"

#include "account/account.h"
#include "account/account_log.h"
#include "account/transactions.h"
#include "host/log.h"
#include "native/hook.h"
#include "native/natives.h"
#include "ui/prompts.h"

void startBankLoop(LoopState& state) {
    state = LoopState{};
    registerMainPrompts();
    registerCreditPrompts();
    state.playerPed = fetchPlayerPed();
    logScriptStart();
    state.settings = readSettings();
    logSettings();
    state.targetingPlayer = fetchTargetingPlayer();
    logAccountLoad(loadAccount());
    startSaveReport();
    removeLeftoverBankBlips();
}

namespace {

// A save every 61st frame, whether or not anything changed.
void countToAutosave(std::int32_t& saveCounter) {
    ++saveCounter;
    if (saveCounter > 60) {
        reportSave(saveAccount());
        saveCounter = 0;
    }
}

} // namespace

void runFrame(LoopState& state) {
    state.playerPos = entityPosition(state.playerPed);
    hideAllPrompts();
    countToAutosave(state.saveCounter);
    // The HUD shows the balance as it was before this frame's transactions.
    composeBalanceText(state.balanceText);
    selectCounter(state.selection, state.playerPos);
    updateCounterMenu(state);
    runTransactions();
    sayPendingThanks(state);
    if (atCounter(state.playerPos)) {
        drawBalanceReadout(state.balanceText);
        if (lastSaveFailed()) {
            drawSaveWarning();
        }
        limitDepositMenu(state.counterState);
        removeBankBlips(state.sites);
    } else {
        updateBankSites(state.sites);
    }
    applyDeathPenalty(state.settings, state.deathHandled);
}

void runBankLoop() {
    LoopState state;
    startBankLoop(state);
    for (;;) {
        runFrame(state);
        scriptWait(0);
    }
}
