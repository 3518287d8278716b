#include "account/transactions.h"

#include "account/account.h"
#include "native/invoke.h"
#include "native/natives.h"

#include <iterator>
#include <limits>

namespace {

constexpr std::int32_t maxCents = std::numeric_limits<std::int32_t>::max();

// The game is asked to take exactly what was credited, never more than the cash
// read in this frame: nothing promises what it does with a larger amount, and a
// take it refused would leave the credited cash with the player. Into a nearly
// full account only what fits below the largest balance is credited.
void depositAllCash(std::int32_t) {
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

bool balanceCovers(std::int32_t cents) {
    return bankBalance >= cents;
}

void payOut(std::int32_t cents) {
    if (balanceCovers(cents)) {
        giveCash(cents);
        bankBalance -= cents;
    }
}

// A negative balance (only a loaded save file can hold one) is a debt, not cash to
// pay out: the game is never asked to give a negative amount, and the debt stays.
void payOutAll(std::int32_t) {
    if (bankBalance < 0) {
        return;
    }
    giveCash(bankBalance);
    bankBalance = 0;
}

void giveCredit(std::int32_t dollars) {
    creditAmount = dollars;
    giveCash(dollars * 100);
}

// Asks for the whole debt in cash; a debt too large to be counted in cents, or a
// negative one, is never asked for.
void takeDebt(std::int32_t) {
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
void loseCash(bool loseMoneyOnDeath, std::int32_t divisor) {
    if (!loseMoneyOnDeath || divisor <= 0) {
        return;
    }
    takeCash(cashOnHand() / divisor);
}

// How each kind of transaction moves money, and whether the balance (or, for a
// cash-in, the cash on hand) covers it now.
struct MoneyKind {
    void (*effect)(std::int32_t amount);
    bool (*covered)(std::int32_t amount);
    std::int64_t centsPerUnit; // the amount's unit: 1 for cents, 100 for whole dollars
};

bool alwaysCovered(std::int32_t) {
    return true;
}

constexpr MoneyKind cashInAll{depositAllCash, [](std::int32_t) { return cashOnHand() > 0; }, 1};
constexpr MoneyKind cashOut{payOut, balanceCovers, 1};
constexpr MoneyKind cashOutAll{payOutAll, [](std::int32_t) { return bankBalance > 0; }, 1};
constexpr MoneyKind takeCredit{giveCredit, alwaysCovered, 100};
constexpr MoneyKind payOffDebt{takeDebt, alwaysCovered, 100};

// One transaction: its kind and the amount it moves. Rows are in MoneyAction order.
struct MoneyRow {
    const MoneyKind& kind;
    std::int32_t amount;
};

constexpr MoneyRow moneyRows[] = {
#define TELLER_MONEY_ROW(action, kind, amount) {kind, amount},
    TELLER_TRANSACTIONS(TELLER_MONEY_ROW)
#undef TELLER_MONEY_ROW
};

} // namespace

void giveCash(std::int32_t cents) {
    callInt(native::GiveCash, cents, 1);
}

void takeCash(std::int32_t cents) {
    if (cents >= 0) {
        callVoid(native::TakeCash, cents);
    }
}

void runTransactions(ActionCompleted completed) {
    for (int i = 0; i < moneyActionCount; ++i) {
        if (completed(static_cast<MoneyAction>(i))) {
            moneyRows[i].kind.effect(moneyRows[i].amount);
        }
    }
}

std::int64_t actionAmountCents(MoneyAction action) {
    const MoneyRow& row = moneyRows[static_cast<int>(action)];
    return row.amount * row.kind.centsPerUnit;
}

bool actionCovered(MoneyAction action) {
    const MoneyRow& row = moneyRows[static_cast<int>(action)];
    return row.kind.covered(row.amount);
}

bool applyDeathPenalty(bool loseMoneyOnDeath, std::int32_t percentOfMoneyLostOnDeath,
                       bool& deathHandled) {
    if (!playerIsDead()) {
        deathHandled = false;
        return false;
    }
    if (!deathHandled) {
        deathHandled = true;
        loseCash(loseMoneyOnDeath, percentOfMoneyLostOnDeath);
    }
    return true;
}
