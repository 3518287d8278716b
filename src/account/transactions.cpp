#include "account/transactions.h"

#include "account/account.h"
#include "native/invoke.h"
#include "native/natives.h"
#include "ui/prompts.h"

#include <limits>

namespace {

constexpr std::int32_t maxCents = std::numeric_limits<std::int32_t>::max();

// The game is asked to take exactly what was credited, never more than the cash
// read in this frame: nothing promises what it does with a larger amount, and a
// take it refused would leave the credited cash with the player. Into a nearly
// full account only what fits below the largest balance is credited.
void cashInAll() {
    const std::int32_t cash = cashOnHand();
    const std::int32_t deposit = cash > 0 ? cash : 0; // an odd negative answer counts as none
    const std::int64_t room = std::int64_t{maxCents} - bankBalance;
    const auto credited = static_cast<std::int32_t>(deposit > room ? room : deposit);
    if (credited <= 0) {
        return;
    }
    bankBalance += credited;
    takeCash(credited);
}

void cashOut(std::int32_t cents) {
    if (bankBalance >= cents) {
        giveCash(cents);
        bankBalance -= cents;
    }
}

// A negative balance (only a loaded save file can hold one) is a debt, not cash to
// pay out: the game is never asked to give a negative amount, and the debt stays.
void cashOutAll() {
    if (bankBalance < 0) {
        return;
    }
    giveCash(bankBalance);
    bankBalance = 0;
}

void takeCredit(std::int32_t dollars) {
    creditAmount = dollars;
    giveCash(dollars * 100);
}

// Asks for the whole debt in cash; a debt too large to be counted in cents, or a
// negative one, is never asked for.
void payOffDebt() {
    const std::int64_t debt = std::int64_t{creditAmount} * 100;
    if (debt < 0 || debt > maxCents) {
        return;
    }
    const auto cents = static_cast<std::int32_t>(debt);
    if (cashOnHand() >= cents) {
        takeCash(cents);
    }
}

bool playerIsDead() {
    const PlayerId player = callInt(native::PlayerId);
    return callInt(native::PlayerIsDead, player) == 1;
}

// A divisor of 0 or below takes nothing.
void loseCash(const Settings& settings) {
    if (!settings.loseMoneyOnDeath || settings.percentOfMoneyLostOnDeath <= 0) {
        return;
    }
    takeCash(cashOnHand() / settings.percentOfMoneyLostOnDeath);
}

} // namespace

void giveCash(std::int32_t cents) {
    callInt(native::GiveCash, cents, 1);
}

void takeCash(std::int32_t cents) {
    if (cents >= 0) {
        callVoid(native::TakeCash, cents);
    }
}

void runTransactions() {
    if (promptCompleted(promptCashInAll)) {
        cashInAll();
    }
    if (promptCompleted(promptCashOut10)) {
        cashOut(1000);
    }
    if (promptCompleted(promptCashOut50)) {
        cashOut(5000);
    }
    if (promptCompleted(promptCashOut200)) {
        cashOut(20000);
    }
    if (promptCompleted(promptCashOutAll)) {
        cashOutAll();
    }
    if (promptCompleted(promptCredit300)) {
        takeCredit(300);
    }
    if (promptCompleted(promptCredit1000)) {
        takeCredit(1000);
    }
    if (promptCompleted(promptCredit5000)) {
        takeCredit(5000);
    }
    if (promptCompleted(promptPayOffDebt)) {
        payOffDebt();
    }
}

void applyDeathPenalty(const Settings& settings, bool& deathHandled) {
    if (!playerIsDead()) {
        deathHandled = false;
        return;
    }
    if (deathHandled) {
        return;
    }
    deathHandled = true;
    loseCash(settings);
}
