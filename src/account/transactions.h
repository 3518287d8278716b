#pragma once
// Money moving between the player's cash (held by the game) and the bank: the
// counter transactions and the loss of cash on death.

#include <cstdint>

namespace native {
// clang-format off: each hash beside its name in the public native references
constexpr std::uint64_t GiveCash = 0xBC3422DC91667621;     // _MONEY_INCREMENT_CASH_BALANCE
constexpr std::uint64_t TakeCash = 0x466BC8769CF26A7A;     // _MONEY_DECREMENT_CASH_BALANCE
constexpr std::uint64_t PlayerIsDead = 0x2E9C3FCB6798F397; // IS_PLAYER_DEAD
// clang-format on
} // namespace native

// The fixed cash-outs, in cents; each is paid only while the balance covers it.
constexpr std::int32_t cashOut10Cents = 1000;   // "Cash-out $10"
constexpr std::int32_t cashOut50Cents = 5000;   // "Cash-out $50"
constexpr std::int32_t cashOut200Cents = 20000; // "Cash-out $200"
// The credits, in whole dollars; one is taken only while no debt is recorded.
constexpr std::int32_t credit300Dollars = 300;   // "$300 credit"
constexpr std::int32_t credit1000Dollars = 1000; // "$1000 credit"
constexpr std::int32_t credit5000Dollars = 5000; // "$5000 Credit"
// One weekly rate, as a share of the debt in percent.
constexpr std::int32_t defaultRatePercent = 10;

// What the transactions move, as the settings give it: whole dollars, and the
// rate's share of the debt. The defaults are the amounts above.
struct MoneyTerms {
    std::int32_t cashOutSmall = cashOut10Cents / 100;
    std::int32_t cashOutMedium = cashOut50Cents / 100;
    std::int32_t cashOutLarge = cashOut200Cents / 100;
    std::int32_t creditSmall = credit300Dollars;
    std::int32_t creditMedium = credit1000Dollars;
    std::int32_t creditLarge = credit5000Dollars;
    std::int32_t ratePercent = defaultRatePercent; // 1 to 100
    // Off: the credits, the pay-off and the rate do nothing, whatever completes.
    bool creditsOffered = false;
};

// The counter transactions, in the order a frame carries them out, each with the
// kind of move it makes (cashInAll, cashOut, cashOutAll, takeCredit, payOffDebt,
// payWeeklyRate in transactions.cpp) and the term of MoneyTerms that is its
// amount, or none. Each is started by one prompt, whose row in
// src/ui/prompt_list.h names it.
// TRANSACTION(action, kind, amount)
// clang-format off
#define TELLER_TRANSACTIONS(TRANSACTION) \
    TRANSACTION(CashInAll,     cashInAll,     none)          \
    TRANSACTION(CashOut10,     cashOut,       cashOutSmall)  \
    TRANSACTION(CashOut50,     cashOut,       cashOutMedium) \
    TRANSACTION(CashOut200,    cashOut,       cashOutLarge)  \
    TRANSACTION(CashOutAll,    cashOutAll,    none)          \
    TRANSACTION(Credit300,     takeCredit,    creditSmall)   \
    TRANSACTION(Credit1000,    takeCredit,    creditMedium)  \
    TRANSACTION(Credit5000,    takeCredit,    creditLarge)   \
    TRANSACTION(PayOffDebt,    payOffDebt,    none)          \
    TRANSACTION(PayWeeklyRate, payWeeklyRate, none)
// clang-format on

// One enumerator per transaction, in their order.
enum class MoneyAction : std::uint8_t {
#define TELLER_MONEY_ACTION(action, ...) action,
    TELLER_TRANSACTIONS(TELLER_MONEY_ACTION)
#undef TELLER_MONEY_ACTION
};

// How many transactions there are.
constexpr int moneyActionCount = 0
#define TELLER_COUNT_ACTION(...) +1
    TELLER_TRANSACTIONS(TELLER_COUNT_ACTION)
#undef TELLER_COUNT_ACTION
    ;

// Whether the player completed the prompt of one transaction in this frame. The
// host answers it; each transaction asks right before its own effect.
using ActionCompleted = bool (*)(MoneyAction action);

// Adds cents to the player's cash.
void giveCash(std::int32_t cents);
// Takes cents from the player's cash; a negative amount is never asked of the game.
void takeCash(std::int32_t cents);

// The terms every later transaction moves money by; set at each start of the script.
void setMoneyTerms(const MoneyTerms& terms);
// Every transaction whose prompt completed() reports moves its money, in a fixed order.
void runTransactions(ActionCompleted completed);
// The fixed amount a transaction moves, in cents; 0 for one that moves what there is.
std::int64_t actionAmountCents(MoneyAction action);
// The term of these terms that is a transaction's amount, in whole dollars; 0 for
// one without a fixed amount.
std::int32_t actionAmountDollars(MoneyAction action, const MoneyTerms& given);
// Whether the transaction can be made now: for the deposit menu, whether the
// balance (or, for a cash-in, the cash on hand) covers it; for the credit menu,
// whether the credit or payment is one the menu offers now.
bool actionCovered(MoneyAction action);
// One weekly rate of the recorded debt, in whole dollars: the rate's share rounded
// up, at least $1 and at most the debt; 0 while no debt is recorded.
std::int32_t weeklyRateDollars();
// Takes cash once per death: the cash on hand divided by percentOfMoneyLostOnDeath
// when loseMoneyOnDeath is set, nothing for a divisor of 0 or below. True while
// the player is dead.
bool applyDeathPenalty(bool loseMoneyOnDeath, std::int32_t percentOfMoneyLostOnDeath,
                       bool& deathHandled);
