#pragma once
// What the log says about the account: how it was loaded, and how saves go.

#include "account/account.h"
#include "native/game_date.h"

// A balance and a credit, as the start-up load left them, with the day the
// debt's weekly interest falls due (0 for none, or with credits off).
struct AccountPair {
    std::int32_t balance = 0; // cents
    std::int32_t credit = 0;  // whole dollars
    std::int32_t dueDay = 0;  // a day number
};

// Logs what the start-up load found (loaded), and whether the pair an earlier run
// held but never saved was then taken over; one line when there was no file.
void logAccountStart(const AccountLoad& load, const AccountPair& loaded, bool takenOver);
// A new run of saves: the way saves go is not known, and no save of this run has
// failed yet; failingBefore carries on the failure of the run before in this
// process, so that the warning shows until a save works.
void startSaveReport(bool failingBefore);
// Logs the first failure of a run of failed saves, the save that works again, and
// each change of the way saves go; never a line per failed save.
void reportSave(const SaveOutcome& outcome);
// Whether the most recent save failed: the HUD says so at a counter.
bool lastSaveFailed();

// What a line of the player's statement records.
enum class StatementEntry : std::uint8_t {
    CreditTaken,    // "credit of $300 taken"
    RatePaid,       // "weekly rate of $30 paid"
    DebtPaidOff,    // "debt of $300 paid off"
    InterestCharged // "weekly interest of $15 charged"
};

// One line of the player's statement, in dollars, with the in-game date of the
// frame it happened in: "Statement, 14 May 1899: credit of $300 taken; debt $300".
void logStatement(const GameDate& date, StatementEntry entry, std::int32_t amountDollars,
                  std::int32_t debtAfterDollars);
