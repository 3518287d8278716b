#include "host/main_loop.h"

#include "account/account.h"
#include "account/account_log.h"
#include "account/interest.h"
#include "account/transactions.h"
#include "account/unsaved_pair.h"
#include "host/money_prompts.h"
#include "native/hook.h"
#include "native/log.h"
#include "native/natives.h"
#include "ui/prompt_record.h"
#include "ui/prompts.h"
#include "ui/shown_texts.h"

void startBankLoop(LoopState& state) {
    state = LoopState{};
    // First, so that what the start-up finds of the run before follows it in the log.
    logScriptStart();
    removeEarlierPrompts();
    // The prompts are registered with the texts the settings give; reading them
    // asks nothing of the game, so the natives keep their order.
    state.settings = readSettings();
    ShownTextChoices texts;
    chooseShownTexts(state.settings, texts);
    useShownTexts(texts);
    registerMainPrompts();
    registerCreditPrompts();
    keepPromptRecord();
    state.playerPed = fetchPlayerPed();
    logSettings(state.settings);
    setMoneyTerms(moneyTermsOf(state.settings));
    state.targetingPlayer = fetchTargetingPlayer();
    state.sites.rules = siteRules(state.settings);
    const AccountLoad load = loadAccount();
    const AccountPair loaded{bankBalance, creditAmount,
                             state.settings.offerCredits ? interestDueDay : 0};
    const RestoredPair restored = restoreUnsavedPair();
    if (restored.pairChanged) {
        accountTakenOver();
    }
    // With credits off no week runs, and the saves write the pair alone.
    if (!state.settings.offerCredits) {
        endInterestWeek();
    }
    logAccountStart(load, loaded, restored.pairChanged);
    startSaveReport(restored.saveFailed);
    removeLeftoverBankBlips();
    endLeftoverWaitFade(state.targetingPlayer);
}

namespace {

// The game can give the player a new character (the story's epilogue does), and
// the old handle then stands nowhere and takes no task: the bank would be gone
// until the next start. The handle is asked again once per save, so that the
// frames between keep their native calls.
void followPlayerCharacter(Ped& playerPed) {
    const Ped current = fetchPlayerPed();
    if (current == playerPed) {
        return;
    }
    LogLine line;
    line << "The game gave the player a new character (handle " << std::int64_t{playerPed}
         << ", now " << std::int64_t{current} << "): Teller follows the new one";
    writeLog(line);
    playerPed = current;
}

void countToAutosave(LoopState& state) {
    ++state.saveCounter;
    if (state.saveCounter >= autosaveInterval) {
        // Before the save, so that it writes the debt with the week's interest.
        chargeWeeklyInterest(state.settings.offerCredits, state.settings.weeklyInterestPercent);
        const SaveOutcome outcome = saveAccount();
        reportSave(outcome);
        // A folder the player has made writable takes the held start lines even
        // when nothing else is logged.
        writeHeldLogLines();
        if (outcome.failedStep == SaveStep::None) {
            unsavedPairSaved();
        } else {
            unsavedPairNotSaved();
        }
        state.saveCounter = 0;
        followPlayerCharacter(state.playerPed);
    }
}

// The credit menu follows the setting, and the account through the transactions.
CreditRules creditRules(const Settings& settings) {
    return CreditRules{settings.offerCredits, moneyOptionCovered};
}

void stepWait(LoopState& state, bool closedAway, bool playerDead) {
    const WaitChance chance{closedAway, state.sites.hourSeen, playerDead,
                            state.menu.counterState == CounterState::Idle, state.playerPos};
    stepWaitUntilMorning(state.waitStep, state.targetingPlayer, state.sites.rules, chance);
}

MenuPlayer menuPlayer(const LoopState& state, bool inReachOfACounter) {
    return MenuPlayer{state.playerPed,
                      state.targetingPlayer,
                      state.playerPos,
                      state.selection.selectedStandSpot,
                      state.selection.selectedHeading,
                      inReachOfACounter};
}

} // namespace

void runFrame(LoopState& state) {
    state.playerPos = entityPosition(state.playerPed);
    hideAllPrompts();
    countToAutosave(state);
    // The HUD shows the balance as it was before this frame's transactions.
    composeBalanceText(state.balanceText, bankBalance);
    composeDebtText(state.debtText, state.settings.offerCredits ? creditAmount : 0);
    const bool inReachOfACounter = selectCounter(state.selection, state.playerPos);
    updateCounterMenu(state.menu, menuPlayer(state, inReachOfACounter),
                      creditRules(state.settings));
    runTransactions(moneyPromptCompleted);
    recordUnsavedPair();
    sayPendingThanks(state.menu, state.playerPed);
    bool closedAway = false;
    if (atCounter(state.playerPos)) {
        drawBalanceReadout(state.balanceText);
        drawDebtLine(state.debtText);
        if (lastSaveFailed()) {
            drawSaveWarning(state.debtText.shown);
        }
        limitDepositMenu(state.menu.counterState, moneyOptionCovered);
        removeBankBlips(state.sites);
    } else {
        closedAway = !updateBankSites(state.sites);
    }
    const bool playerDead =
        applyDeathPenalty(state.settings.loseMoneyOnDeath, state.settings.percentOfMoneyLostOnDeath,
                          state.deathHandled);
    // Last in the frame, and only when switched on: off, the frame asks the game
    // nothing it did not ask before.
    if (state.settings.waitUntilMorning) {
        stepWait(state, closedAway, playerDead);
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
