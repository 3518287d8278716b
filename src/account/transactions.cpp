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
void cashInAll(std::int32_t) {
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

void cashOut(std::int32_t cents) {
    if (balanceCovers(cents)) {
        giveCash(cents);
        bankBalance -= cents;
    }
}

// A negative balance (only a loaded save file can hold one) is a debt, not cash to
// pay out: the game is never asked to give a negative amount, and the debt stays.
void cashOutAll(std::int32_t) {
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
void payOffDebt(std::int32_t) {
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

// One transaction: its effect and the amount it moves. Rows are in MoneyAction order.
struct MoneyRow {
    MoneyAction action;
    void (*effect)(std::int32_t amount);
    std::int32_t amount;
};

constexpr MoneyRow moneyRows[] = {
    {MoneyAction::CashInAll, cashInAll, 0},
    {MoneyAction::CashOut10, cashOut, cashOut10Cents},
    {MoneyAction::CashOut50, cashOut, cashOut50Cents},
    {MoneyAction::CashOut200, cashOut, cashOut200Cents},
    {MoneyAction::CashOutAll, cashOutAll, 0},
    {MoneyAction::Credit300, takeCredit, credit300Dollars},
    {MoneyAction::Credit1000, takeCredit, credit1000Dollars},
    {MoneyAction::Credit5000, takeCredit, credit5000Dollars},
    {MoneyAction::PayOffDebt, payOffDebt, 0},
};

constexpr bool rowsInActionOrder() {
    for (std::size_t i = 0; i < std::size(moneyRows); ++i) {
        if (static_cast<std::size_t>(moneyRows[i].action) != i) {
            return false;
        }
    }
    return true;
}
static_assert(rowsInActionOrder(), "moneyRows must follow MoneyAction order");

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
    for (const MoneyRow& row : moneyRows) {
        if (completed(row.action)) {
            row.effect(row.amount);
        }
    }
}

bool actionCovered(MoneyAction action) {
    switch (action) {
    case MoneyAction::CashInAll:
        return cashOnHand() > 0;
    case MoneyAction::CashOutAll:
        return bankBalance > 0;
    case MoneyAction::CashOut10:
    case MoneyAction::CashOut50:
    case MoneyAction::CashOut200:
        return balanceCovers(moneyRows[static_cast<int>(action)].amount);
    default:
        return true;
    }
}

void applyDeathPenalty(bool loseMoneyOnDeath, std::int32_t percentOfMoneyLostOnDeath,
                       bool& deathHandled) {
    if (!playerIsDead()) {
        deathHandled = false;
        return;
    }
    if (deathHandled) {
        return;
    }
    deathHandled = true;
    loseCash(loseMoneyOnDeath, percentOfMoneyLostOnDeath);
}
