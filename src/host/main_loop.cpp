#include "host/main_loop.h"

#include "account/account.h"
#include "account/transactions.h"
#include "native/hook.h"
#include "native/natives.h"
#include "ui/prompts.h"

void startBankLoop(LoopState& state) {
    state = LoopState{};
    registerMainPrompts();
    registerCreditPrompts();
    state.playerPed = fetchPlayerPed();
    state.settings = readSettings();
    state.targetingPlayer = fetchTargetingPlayer();
}

void runFrame(LoopState& state) {
    state.playerPos = entityPosition(state.playerPed);
    hideAllPrompts();
    composeBalanceText(state.balanceText);
    selectCounter(state.selection, state.playerPos);
    updateCounterMenu(state);
    runTransactions();
    sayPendingThanks(state);
    if (atCounter(state.playerPos)) {
        drawBalanceReadout(state.balanceText);
        limitDepositMenu(state.counterState);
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
