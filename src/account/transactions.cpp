#include "account/transactions.h"

#include "account/account.h"
#include "account/account_log.h"
#include "account/interest.h"
#include "native/feed.h"
#include "native/game_date.h"
#include "native/invoke.h"
#include "native/log.h"
#include "native/natives.h"

#include <algorithm>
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

MoneyTerms terms;

constexpr std::int64_t centsPerDollar = 100;

// An amount of nothing or less is never paid: the settings' reader refuses one,
// and the game is never asked to give a negative sum.
bool balanceCovers(std::int32_t dollars) {
    return dollars > 0 && bankBalance >= std::int64_t{dollars} * centsPerDollar;
}

// Amounts are at most 1,000,000 dollars, so every one counts in 32-bit cents.
void payOut(std::int32_t dollars) {
    if (balanceCovers(dollars)) {
        const auto cents = static_cast<std::int32_t>(dollars * centsPerDollar);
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

// A negative credit can only come from an edited save file: it is neither a debt
// to pay nor room for a credit, so the credit menu then offers only "Back".
bool debtRecorded() {
    return creditAmount > 0;
}

// Whether the cash on hand covers whole dollars; a sum too large for the game's
// 32-bit cash is never covered, so no take that large is ever asked for.
bool cashCovers(std::int64_t dollars) {
    return std::int64_t{cashOnHand()} >= dollars * centsPerDollar;
}

// A credit's cash is given in one 32-bit call, so a larger one is never made.
bool creditAllowed(std::int32_t dollars) {
    return terms.creditsOffered && creditAmount == 0 && dollars > 0 &&
           dollars * centsPerDollar <= maxCents;
}

bool payOffAllowed(std::int32_t) {
    return terms.creditsOffered && debtRecorded() && cashCovers(creditAmount);
}

bool rateAffordable() {
    return terms.creditsOffered && debtRecorded() && cashCovers(weeklyRateDollars());
}

// The rate is offered only while the whole debt cannot be paid off: the two share
// one control.
bool rateOffered(std::int32_t) {
    return rateAffordable() && !payOffAllowed(0);
}

// A completion the rules refuse is said in the log, never passed over in silence.
void logRefused(const char* what, const char* why) {
    LogLine line;
    line << what << ": " << (terms.creditsOffered ? why : "credits are off (OFFER_CREDITS is 0)")
         << ", nothing moved";
    writeLog(line);
}

void giveCredit(std::int32_t dollars) {
    if (!creditAllowed(dollars)) {
        logRefused("A credit was asked for",
                   creditAmount != 0 ? "one is recorded, and one credit at a time is given"
                                     : "its amount is more than the game's cash can hold");
        return;
    }
    creditAmount = dollars;
    giveCash(static_cast<std::int32_t>(dollars * centsPerDollar));
    const GameDate today = readGameDate();
    startInterestWeek(dayNumber(today));
    logStatement(today, StatementEntry::CreditTaken, dollars, creditAmount);
    postBankToast(BankToast::LoanReceived, dollars);
}

// Takes exactly the debt from the cash and clears it.
void takeDebt(std::int32_t) {
    if (!payOffAllowed(0)) {
        logRefused("Paying off the debt was asked for", "the cash on hand does not cover a debt");
        return;
    }
    const std::int32_t paid = creditAmount;
    takeCash(static_cast<std::int32_t>(paid * centsPerDollar));
    creditAmount = 0;
    endInterestWeek();
    logStatement(readGameDate(), StatementEntry::DebtPaidOff, paid, creditAmount);
    postBankToast(BankToast::DebtRepaid, paid);
}

// Takes one rate from the cash and lowers the debt by it; the last rate clears it.
void payRate(std::int32_t) {
    if (!rateAffordable()) {
        logRefused("A weekly rate was asked for",
                   "the cash on hand does not cover a rate of a debt");
        return;
    }
    const std::int32_t rate = weeklyRateDollars();
    takeCash(static_cast<std::int32_t>(rate * centsPerDollar));
    creditAmount -= rate;
    const GameDate today = readGameDate();
    logStatement(today, StatementEntry::RatePaid, rate, creditAmount);
    if (creditAmount == 0) {
        endInterestWeek();
        postBankToast(BankToast::DebtRepaid, rate);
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
    std::int64_t centsPerUnit; // the amount's unit in cents
    // Without credits the frame asks the game what it always asked: the rate, the
    // one transaction the credits brought, is then not even asked about.
    bool askedOnlyWithCredits = false;
};

constexpr MoneyKind cashInAll{depositAllCash, [](std::int32_t) { return cashOnHand() > 0; }, 1};
constexpr MoneyKind cashOut{payOut, balanceCovers, centsPerDollar};
constexpr MoneyKind cashOutAll{payOutAll, [](std::int32_t) { return bankBalance > 0; }, 1};
constexpr MoneyKind takeCredit{giveCredit, creditAllowed, centsPerDollar};
constexpr MoneyKind payOffDebt{takeDebt, payOffAllowed, centsPerDollar};
constexpr MoneyKind payWeeklyRate{payRate, rateOffered, centsPerDollar, true};

// One transaction: its kind and the term that is its amount, if any. Rows are in
// MoneyAction order.
struct MoneyRow {
    const MoneyKind& kind;
    std::int32_t MoneyTerms::*amount;
};

namespace amountOf {
constexpr std::int32_t MoneyTerms::*none = nullptr;
constexpr auto cashOutSmall = &MoneyTerms::cashOutSmall;
constexpr auto cashOutMedium = &MoneyTerms::cashOutMedium;
constexpr auto cashOutLarge = &MoneyTerms::cashOutLarge;
constexpr auto creditSmall = &MoneyTerms::creditSmall;
constexpr auto creditMedium = &MoneyTerms::creditMedium;
constexpr auto creditLarge = &MoneyTerms::creditLarge;
} // namespace amountOf

constexpr MoneyRow moneyRows[] = {
#define TELLER_MONEY_ROW(action, kind, amount) {kind, amountOf::amount},
    TELLER_TRANSACTIONS(TELLER_MONEY_ROW)
#undef TELLER_MONEY_ROW
};

std::int32_t amountOfRow(const MoneyRow& row, const MoneyTerms& given = terms) {
    return row.amount != nullptr ? given.*row.amount : 0;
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

void setMoneyTerms(const MoneyTerms& newTerms) {
    terms = newTerms;
}

void runTransactions(ActionCompleted completed) {
    for (int i = 0; i < moneyActionCount; ++i) {
        if (moneyRows[i].kind.askedOnlyWithCredits && !terms.creditsOffered) {
            continue;
        }
        if (completed(static_cast<MoneyAction>(i))) {
            moneyRows[i].kind.effect(amountOfRow(moneyRows[i]));
        }
    }
}

std::int64_t actionAmountCents(MoneyAction action) {
    const MoneyRow& row = moneyRows[static_cast<int>(action)];
    return amountOfRow(row) * row.kind.centsPerUnit;
}

std::int32_t actionAmountDollars(MoneyAction action, const MoneyTerms& given) {
    return amountOfRow(moneyRows[static_cast<int>(action)], given);
}

bool actionCovered(MoneyAction action) {
    const MoneyRow& row = moneyRows[static_cast<int>(action)];
    return row.kind.covered(amountOfRow(row));
}

// The rate's share of the debt, at least $1 and at most the debt.
std::int32_t weeklyRateDollars() {
    if (!debtRecorded()) {
        return 0;
    }
    const std::int64_t debt = creditAmount;
    const std::int64_t share = percentRoundedUp(debt, terms.ratePercent);
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(share, 1, debt));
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
