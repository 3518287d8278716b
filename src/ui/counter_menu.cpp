#include "ui/counter_menu.h"

#include "native/invoke.h"
#include "native/natives.h"
#include "ui/prompts.h"

namespace {

constexpr const char* clerkModel = "S_M_M_BankClerk_01";
constexpr const char* tellerScenario = "WORLD_HUMAN_VAL_BANKTELLER";
constexpr const char* thanksLine = "PLAYER_SHOP_THANKS_NEUTRAL";
constexpr std::int32_t thanksParameter = 0x67F3AB43;

bool targetsBankClerk(PlayerId player, Entity& target) {
    return callInt(native::PlayerIsTargeting, player) != 0 &&
           callInt(native::PlayerTargetEntity, player, &target) != 0 &&
           callInt(native::EntityIsPed, target) != 0 &&
           callInt(native::EntityHasModel, target, hashOf(clerkModel)) != 0;
}

void offer(PromptKey key) {
    setPromptSwitches(promptHandle(key), true);
}

// The clerk's prompts are shown in the clerk's own prompt group.
void offerInClerksGroup(PromptKey key, Entity clerk) {
    offer(key);
    const std::int32_t group = callInt(native::PedPromptGroup, clerk);
    callVoid(native::PromptSetGroup, promptHandle(key), group, 0);
}

// A menu open at a counter offers "Deposits", or "Cash-out $10", on the control of
// "Banking", and one press would complete both: the walk would start again in
// place of the menu's step. There the clerk is asked about as ever, yet "Banking"
// is not offered. Anywhere else it is, an open menu included: a clerk met away
// from the counters still sends the player to one.
bool bankingWithheld(const CounterMenu& menu, const MenuPlayer& player) {
    switch (menu.counterState) {
    case CounterState::MainMenu:
    case CounterState::DepositMenu:
    case CounterState::CreditMenu:
        return player.atCounter;
    default:
        return false;
    }
}

void offerBankingAtClerk(PlayerId player, bool withheld) {
    Entity target = 0;
    if (!targetsBankClerk(player, target) || withheld) {
        return;
    }
    for (PromptKey key : clerkMenuOrder) {
        offerInClerksGroup(key, target);
    }
}

// A menu switches its prompts on in its order (slots in prompt_list.h).
template <std::size_t N> void offerMenu(const std::array<PromptKey, N>& order) {
    for (PromptKey key : order) {
        offer(key);
    }
}

template <std::size_t N> void hideMenu(const std::array<PromptKey, N>& order) {
    for (PromptKey key : order) {
        setPromptSwitches(promptHandle(key), false);
    }
}

// Without credits the main menu is what it always was.
void offerMainMenu(const CreditRules& credits) {
    if (credits.creditsOffered) {
        offerMenu(mainMenuWithCreditsOrder);
    } else {
        offerMenu(mainMenuOrder);
    }
}

// The credit menu offers what the account allows now: never a credit beside a
// debt, never both ways of paying (they share a control).
void offerCreditMenu(const CreditRules& credits) {
    for (PromptKey key : creditMenuOrder) {
        if (credits.allowed == nullptr || credits.allowed(key)) {
            offer(key);
        }
    }
}

void showMenus(CounterState state, const CreditRules& credits) {
    if (state == CounterState::DepositMenu) {
        offerMenu(depositMenuOrder);
    }
    if (state == CounterState::CreditMenu) {
        offerCreditMenu(credits);
    }
}

// "Banking" is a standard prompt, yet both queries are asked, hold first.
bool bankingCompleted() {
    return callInt(native::PromptHoldCompleted, promptBanking) != 0 ||
           callInt(native::PromptStandardCompleted, promptBanking) != 0;
}

void walkToCounter(const MenuPlayer& player) {
    const Vec3& spot = player.standSpot;
    callVoid(native::WalkToPoint, player.playerPed, spot.x, spot.y, spot.z, walkArgument, 0, 0, 0,
             0.0f);
}

void takeTellerPlace(CounterMenu& menu, const MenuPlayer& player) {
    const Vec3& spot = player.standSpot;
    const float heading = static_cast<float>(player.standHeading);
    std::int32_t taskList = 0;
    callVoid(native::OpenTaskList, &taskList);
    menu.thanksPending = true;
    callVoid(native::ScenarioAtPoint, player.playerPed, hashOf(tellerScenario), spot.x, spot.y,
             spot.z, heading, -1, 1, 0, 0, 0.0f, 0);
    callVoid(native::CloseTaskList, taskList);
    callVoid(native::ClearPedTasks, player.playerPed, 1, 1);
    callVoid(native::PerformTaskList, player.playerPed, taskList);
    // The player keeps the task; the game holds few lists and reuses none unreleased.
    callVoid(native::ReleaseTaskList, &taskList);
    menu.counterState = CounterState::MainMenu;
}

void checkArrival(CounterMenu& menu, const MenuPlayer& player) {
    const double distance =
        static_cast<double>(distanceBetween(player.playerPos, player.standSpot));
    if (distance <= arrivalDistance) {
        takeTellerPlace(menu, player);
    }
}

void goBack(CounterMenu& menu, Ped playerPed) {
    switch (menu.counterState) {
    case CounterState::MainMenu:
        callVoid(native::ClearPedTasks, playerPed, 1, 1);
        menu.counterState = CounterState::Idle;
        break;
    case CounterState::DepositMenu:
    case CounterState::CreditMenu:
        menu.counterState = CounterState::MainMenu;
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

void updateCounterMenu(CounterMenu& menu, const MenuPlayer& player, const CreditRules& credits) {
    offerBankingAtClerk(player.targetingPlayer, bankingWithheld(menu, player));
    if (menu.counterState == CounterState::MainMenu) {
        offerMainMenu(credits);
    }
    // "Deposits" is still offered in the frame that leaves the main menu, so it can
    // be reported a frame late: from no menu or from the walk it must not act.
    const bool depositsCompleted = promptCompleted(promptDeposits);
    if (depositsCompleted && menu.counterState == CounterState::MainMenu) {
        menu.counterState = CounterState::DepositMenu;
    }
    // Asked whether credits are offered or not, as ever; without them it changes nothing.
    const bool creditsCompleted = promptCompleted(promptCredits);
    if (creditsCompleted && credits.creditsOffered && menu.counterState == CounterState::MainMenu) {
        menu.counterState = CounterState::CreditMenu;
        // "Credits" and "$1000 credit" share a control: the main menu switched on
        // above must not stay on beside the credit menu, or one press would start
        // a credit in the same breath.
        hideMenu(mainMenuWithCreditsOrder);
    }
    showMenus(menu.counterState, credits);
    if (bankingCompleted()) {
        walkToCounter(player);
        menu.counterState = CounterState::Approaching;
    }
    if (menu.counterState == CounterState::Approaching) {
        checkArrival(menu, player);
    }
    if (promptCompleted(promptBack)) {
        goBack(menu, player.playerPed);
    }
    // Nor is "Investments" offered; its completion is asked and changes nothing.
    promptCompleted(promptInvestments);
}

// The interior-scene query is asked in every frame and gates the line: it is said
// in the first frame, the arrival's included, in which the query answers 0.
void sayPendingThanks(CounterMenu& menu, Ped playerPed) {
    if (callInt(native::IsInteriorScene) != 0 || !menu.thanksPending) {
        return;
    }
    menu.thanksPending = false;
    const std::uint64_t record[8] = {
        toSlot(thanksLine), 0,         toSlot(-1), toSlot(thanksParameter),
        toSlot(-1),         toSlot(1), toSlot(-1), toSlot(-1),
    };
    callVoid(native::SayLine, playerPed, record);
}

void limitDepositMenu(CounterState counterState, OptionCovered covered) {
    if (counterState != CounterState::DepositMenu) {
        return;
    }
    for (PromptKey option : depositLimitOrder) {
        limitOption(promptHandle(option), covered(option));
    }
}
