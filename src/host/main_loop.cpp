#include "host/main_loop.h"

#include "account/account.h"
#include "account/account_log.h"
#include "account/transactions.h"
#include "account/unsaved_pair.h"
#include "host/money_prompts.h"
#include "native/hook.h"
#include "native/log.h"
#include "native/natives.h"
#include "ui/prompt_record.h"
#include "ui/prompts.h"

void startBankLoop(LoopState& state) {
    state = LoopState{};
    // First, so that what the start-up finds of the run before follows it in the log.
    logScriptStart();
    removeEarlierPrompts();
    registerMainPrompts();
    registerCreditPrompts();
    keepPromptRecord();
    state.playerPed = fetchPlayerPed();
    state.settings = readSettings();
    logSettings();
    state.targetingPlayer = fetchTargetingPlayer();
    logAccountLoad(loadAccount());
    const RestoredPair restored = restoreUnsavedPair();
    if (restored.pairChanged) {
        logUnsavedPairRestored();
    }
    startSaveReport(restored.saveFailed);
    removeLeftoverBankBlips();
}

namespace {

void countToAutosave(std::int32_t& saveCounter) {
    ++saveCounter;
    if (saveCounter >= autosaveInterval) {
        const SaveOutcome outcome = saveAccount();
        reportSave(outcome);
        if (outcome.failedStep == SaveStep::None) {
            unsavedPairSaved();
        } else {
            unsavedPairNotSaved();
        }
        saveCounter = 0;
    }
}

MenuPlayer menuPlayer(const LoopState& state) {
    return MenuPlayer{state.playerPed, state.targetingPlayer, state.playerPos,
                      state.selection.selectedStandSpot, state.selection.selectedHeading};
}

} // namespace

void runFrame(LoopState& state) {
    state.playerPos = entityPosition(state.playerPed);
    hideAllPrompts();
    countToAutosave(state.saveCounter);
    // The HUD shows the balance as it was before this frame's transactions.
    composeBalanceText(state.balanceText, bankBalance);
    selectCounter(state.selection, state.playerPos);
    updateCounterMenu(state.menu, menuPlayer(state));
    runTransactions(moneyPromptCompleted);
    recordUnsavedPair();
    sayPendingThanks(state.menu, state.playerPed);
    if (atCounter(state.playerPos)) {
        drawBalanceReadout(state.balanceText);
        if (lastSaveFailed()) {
            drawSaveWarning();
        }
        limitDepositMenu(state.menu.counterState, moneyOptionCovered);
        removeBankBlips(state.sites);
    } else {
        updateBankSites(state.sites);
    }
    applyDeathPenalty(state.settings.loseMoneyOnDeath, state.settings.percentOfMoneyLostOnDeath,
                      state.deathHandled);
}

void runBankLoop() {
    LoopState state;
    startBankLoop(state);
    for (;;) {
        runFrame(state);
        scriptWait(0);
    }
}
