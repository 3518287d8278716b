#include "ui/counter_menu.h"

#include "account/account.h"
#include "host/main_loop.h"
#include "native/invoke.h"
#include "native/natives.h"
#include "ui/prompts.h"

#include <initializer_list>

namespace {

constexpr const char* clerkModel = "S_M_M_BankClerk_01";
constexpr const char* tellerScenario = "WORLD_HUMAN_VAL_BANKTELLER";
constexpr const char* thanksLine = "PLAYER_SHOP_THANKS_NEUTRAL";
constexpr std::int32_t thanksParameter = 0x67F3AB43;
constexpr double arrivalDistance = 0.7;
constexpr float walkArgument = 0.3f;

bool targetsBankClerk(PlayerId player, Entity& target) {
    return callInt(native::PlayerIsTargeting, player) != 0 &&
           callInt(native::PlayerTargetEntity, player, &target) != 0 &&
           callInt(native::EntityIsPed, target) != 0 &&
           callInt(native::EntityHasModel, target, hashOf(clerkModel)) != 0;
}

void offerBankingAtClerk(PlayerId player) {
    Entity target = 0;
    if (!targetsBankClerk(player, target)) {
        return;
    }
    setPromptSwitches(promptBanking, true);
    const std::int32_t group = callInt(native::PedPromptGroup, target);
    callVoid(native::PromptSetGroup, promptBanking, group, 0);
}

void offer(std::initializer_list<PromptId> prompts) {
    for (PromptId prompt : prompts) {
        setPromptSwitches(prompt, true);
    }
}

void showMenus(CounterState state) {
    if (state == CounterState::DepositMenu) {
        offer({promptCashOutAll, promptCashInAll, promptCashOut10, promptCashOut50,
               promptCashOut200, promptBack});
    }
    if (state == CounterState::CreditMenu) {
        offer({promptCredit300, promptCredit1000, promptCredit5000, promptBack});
    }
}

// "Banking" is a standard prompt, yet both queries are asked, hold first.
bool bankingCompleted() {
    return callInt(native::PromptHoldCompleted, promptBanking) != 0 ||
           callInt(native::PromptStandardCompleted, promptBanking) != 0;
}

void walkToCounter(const LoopState& state) {
    const Vec3& spot = state.selection.selectedStandSpot;
    callVoid(native::WalkToPoint, state.playerPed, spot.x, spot.y, spot.z, walkArgument, 0, 0, 0,
             0.0f);
}

void takeTellerPlace(LoopState& state) {
    const Vec3& spot = state.selection.selectedStandSpot;
    const float heading = static_cast<float>(state.selection.selectedHeading);
    std::int32_t taskList = 0;
    callVoid(native::OpenTaskList, &taskList);
    state.thanksPending = true;
    callVoid(native::ScenarioAtPoint, state.playerPed, hashOf(tellerScenario), spot.x, spot.y,
             spot.z, heading, -1, 1, 0, 0, 0.0f, 0);
    callVoid(native::CloseTaskList, taskList);
    callVoid(native::ClearPedTasks, state.playerPed, 1, 1);
    callVoid(native::PerformTaskList, state.playerPed, taskList);
    // The player keeps the task; the game holds few lists and reuses none unreleased.
    callVoid(native::ReleaseTaskList, &taskList);
    state.counterState = CounterState::MainMenu;
}

void checkArrival(LoopState& state) {
    const double distance =
        static_cast<double>(distanceBetween(state.playerPos, state.selection.selectedStandSpot));
    if (distance <= arrivalDistance) {
        takeTellerPlace(state);
    }
}

void goBack(LoopState& state) {
    switch (state.counterState) {
    case CounterState::MainMenu:
        callVoid(native::ClearPedTasks, state.playerPed, 1, 1);
        state.counterState = CounterState::Idle;
        break;
    case CounterState::DepositMenu:
    case CounterState::CreditMenu:
        state.counterState = CounterState::MainMenu;
        break;
    default:
        break;
    }
}

void limitOption(PromptId prompt, bool covered) {
    callVoid(native::PromptSetEnabled, prompt, covered);
}

} // namespace

void hideAllPrompts() {
    for (const PromptRow& row : promptTable) {
        setPromptSwitches(*row.handle, false);
    }
}

void updateCounterMenu(LoopState& state) {
    offerBankingAtClerk(state.targetingPlayer);
    if (state.counterState == CounterState::MainMenu) {
        offer({promptDeposits, promptBack});
    }
    // "Deposits" is still offered in the frame that leaves the main menu, so it can
    // be reported a frame late: from no menu or from the walk it must not act.
    const bool depositsCompleted = promptCompleted(promptDeposits);
    if (depositsCompleted && state.counterState == CounterState::MainMenu) {
        state.counterState = CounterState::DepositMenu;
    }
    // Nothing offers "Credits" yet, so its completion is asked and changes nothing.
    promptCompleted(promptCredits);
    showMenus(state.counterState);
    if (bankingCompleted()) {
        walkToCounter(state);
        state.counterState = CounterState::Approaching;
    }
    if (state.counterState == CounterState::Approaching) {
        checkArrival(state);
    }
    if (promptCompleted(promptBack)) {
        goBack(state);
    }
    // Nor is "Investments" offered; its completion is asked and changes nothing.
    promptCompleted(promptInvestments);
}

// The interior-scene query is asked in every frame and gates the line: it is said
// in the first frame, the arrival's included, in which the query answers 0.
void sayPendingThanks(LoopState& state) {
    if (callInt(native::IsInteriorScene) != 0 || !state.thanksPending) {
        return;
    }
    state.thanksPending = false;
    const std::uint64_t record[8] = {
        toSlot(thanksLine), 0,         toSlot(-1), toSlot(thanksParameter),
        toSlot(-1),         toSlot(1), toSlot(-1), toSlot(-1),
    };
    callVoid(native::SayLine, state.playerPed, record);
}

void limitDepositMenu(CounterState counterState) {
    if (counterState != CounterState::DepositMenu) {
        return;
    }
    limitOption(promptCashOut10, bankBalance >= 1000);
    limitOption(promptCashOut50, bankBalance >= 5000);
    limitOption(promptCashOut200, bankBalance >= 20000);
    limitOption(promptCashOutAll, bankBalance > 0);
    limitOption(promptCashInAll, cashOnHand() > 0);
}
