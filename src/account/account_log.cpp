/*
 * Turns what happened to the account into log lines: how it was loaded, how each save went, and
 * entries of the player's statement. Callers pass in finished outcomes, and the functions build a
 * line from them and hand it to writeLog; the save file itself is not touched. The shared report
 * record stops repeated saves from repeating their lines: startSaveReport resets it, reportSave
 * updates it after a save, and lastSaveFailed reads it. A run has to call startSaveReport before
 * its first reportSave, or flags left from the run before would hold lines back.
 */
#include "account/account_log.h"

#include "account/save_io.h"
#include "native/log.h"

#include <cstdlib>

namespace {

// failing and failureLogged differ after a start with failingBefore true: failing is already set,
// so the first save that works is announced, while failureLogged is still false, so this run's
// first failure gets its own line.
struct SaveReport {
    bool failing = false;       // the most recent save failed, or the run before's last one
    bool failureLogged = false; // this run has logged the failure that is still going on
    // Until this is true, way holds a mere default. Without the flag, a first save through the
    // temporary file would match that default and go unlogged.
    bool wayKnown = false;
    SaveWay way = SaveWay::ThroughTemp;
    bool stillUnreadableLogged = false;
};
SaveReport report;

// Both callers write load.pointNumber right before this text with no space, so the texts that open
// with a colon carry on from it. None falls through to the empty text, which lets callers stream
// the result unchecked.
const char* ruleText(LoadRule rule) {
    switch (rule) {
    case LoadRule::None:
        break;
    case LoadRule::NoNumber:
        return "it holds no number: neither number read, the bank keeps what it held";
    case LoadRule::BalanceNotANumber:
        return "the balance is not a number: balance 0, credit not read, the bank keeps the one it "
               "held";
    case LoadRule::BalanceOutOfRange:
        return "the balance is out of range: balance at its limit, credit not read, the bank keeps "
               "the one it held";
    case LoadRule::OnlyBalance:
        return "it holds only the balance: credit not read, the bank keeps the one it held";
    case LoadRule::NumbersRunTogether:
        return "no white space between the two numbers";
    case LoadRule::CreditNotANumber:
        return "the credit is not a number: credit 0";
    case LoadRule::CreditOutOfRange:
        return "the credit is out of range: credit at its limit";
    case LoadRule::TextAfterCredit:
        return "text after the credit was ignored";
    case LoadRule::BalanceDecimalPoint:
        return ": the balance is in cents and has no decimal point; the point ends it, and the "
               "credit after it reads as no number: credit 0";
    case LoadRule::CreditDecimalPoint:
        return ": the credit is in whole dollars and has no decimal point; the point ends it";
    case LoadRule::DueDayNotADay:
        return ": the third number, the day the debt's weekly interest falls due, is no day "
               "number: ignored, the week starts again";
    case LoadRule::TextAfterDueDay:
        return "text after the third number was ignored";
    }
    return "";
}

// "$70.00" for 7000 cents, "$-0.50" for -50, as the HUD puts the sign.
LogLine& appendDollars(LogLine& line, std::int32_t cents) {
    // Division truncates toward zero, so -1250 gives whole -12, which brings its own sign, and
    // part 50. For -50 whole is 0 and the sign is lost, hence the "-" put in by hand. A part below
    // 10 needs a leading zero: 705 cents give 7 and 5, written "$7.05".
    const std::int64_t whole = std::int64_t{cents} / 100;
    const std::int64_t part = std::abs(std::int64_t{cents} % 100);
    line << "$" << (cents < 0 && whole == 0 ? "-" : "") << whole << (part < 10 ? ".0" : ".");
    return line << part;
}

// Each text follows "Save failed" directly, so it brings its own leading space or colon.
const char* stepText(SaveStep step) {
    switch (step) {
    case SaveStep::None:
        break;
    case SaveStep::ReadOnly:
        return ": Banking.dat is read-only";
    case SaveStep::WriteTemp:
        return " while writing Banking.dat.tmp";
    case SaveStep::FlushTemp:
        return " while flushing Banking.dat.tmp to the disk";
    case SaveStep::CloseTemp:
        return " while closing Banking.dat.tmp";
    case SaveStep::KeepOriginal:
        return ": the original Banking.dat could not be kept aside, so it was not replaced";
    case SaveStep::Replace:
        return " while moving Banking.dat.tmp over Banking.dat";
    case SaveStep::SyncFolder:
        return " while flushing the folder to the disk";
    case SaveStep::OpenInPlace:
        return " while opening Banking.dat to write it in place";
    case SaveStep::WriteInPlace:
        return " while writing Banking.dat in place";
    case SaveStep::FlushInPlace:
        return " while flushing Banking.dat to the disk";
    case SaveStep::CloseInPlace:
        return " while closing Banking.dat";
    }
    return "";
}

// The balance is in cents and the credit in whole dollars, so only the balance goes through
// appendDollars: 7000 and 300 give "balance $70.00, credit $300".
LogLine& appendPair(LogLine& line, std::int32_t balance, std::int32_t credit) {
    appendDollars(line << "balance ", balance);
    return line << ", credit $" << std::int64_t{credit};
}

// Takes the pair the bank holds at this moment, which can differ from the pair a load found.
LogLine& appendPair(LogLine& line) {
    return appendPair(line, bankBalance, creditAmount);
}

// Compares with the way logged last, so a run of saves that go the same way gets one line.
// reportSave calls this only after a save that wrote and worked, so the way recorded is one that
// succeeded.
void logWay(const SaveOutcome& outcome) {
    if (report.wayKnown && report.way == outcome.way) {
        return;
    }
    report.wayKnown = true;
    report.way = outcome.way;
    LogLine line;
    if (outcome.way == SaveWay::ThroughTemp) {
        line << "Saves go to Banking.dat.tmp, then replace Banking.dat in one step, flushed to"
                " the disk (a balance Banking.dat holds already is not written again)";
    } else {
        line << "Saves write Banking.dat in place: Banking.dat.tmp "
             << (isDiskFullError(outcome.tempError) ? "has no room on the disk"
                                                    : "cannot be created");
        appendSystemError(line, outcome.tempError);
    }
    writeLog(line);
}

// A failed save in place has two errors to tell: outcome.error stopped the step named first, and
// outcome.tempError is why the temporary file had been given up before that.
void logFailure(const SaveOutcome& outcome) {
    LogLine line;
    line << "Save failed" << stepText(outcome.failedStep);
    appendSystemError(line, outcome.error);
    if (outcome.way == SaveWay::InPlace) {
        line << "; Banking.dat.tmp "
             << (isDiskFullError(outcome.tempError) ? "had no room on the disk either"
                                                    : "could not be created either");
        appendSystemError(line, outcome.tempError);
    }
    appendPair(line << "; not saved: ");
    writeLog(line);
}

// The name lies in a static buffer that the next kept original overwrites, so it is used at once
// and not stored. It must not be null, which reportSave checks.
void logKept(const char* keptAs) {
    LogLine line;
    line << "Kept the original Banking.dat as " << keptAs << " before replacing it";
    writeLog(line);
}

constexpr const char* takenOverWhy = " (the script restarted, or Teller was loaded again)";

// Prints the loaded pair it is given and not the bank's own, because after a takeover the bank
// already holds newer numbers.
void logLoad(const AccountLoad& load, const AccountPair& loaded) {
    LogLine line;
    switch (load.outcome) {
    case LoadOutcome::Missing:
        line << "No Banking.dat: ";
        break;
    case LoadOutcome::Unreadable:
        line << "Banking.dat cannot be read";
        appendSystemError(line, load.error);
        line << ": ";
        break;
    case LoadOutcome::Clean:
        line << "Loaded Banking.dat cleanly: ";
        break;
    case LoadOutcome::Partial:
        line << "Loaded Banking.dat in part (" << load.pointNumber << ruleText(load.rule) << "): ";
        break;
    }
    appendPair(line, loaded.balance, loaded.credit);
    // A due day of 0 means none and has no date to show, and without a debt no interest falls due.
    if (loaded.credit > 0 && loaded.dueDay != 0) {
        line << ", weekly interest due on ";
        appendDate(line, dateOfDay(loaded.dueDay));
    }
    if (load.outcome == LoadOutcome::Unreadable) {
        line << "; it is read again before the first save";
    } else if (load.keptAside) {
        line << "; the original is kept aside before the first save";
    }
    writeLog(line);
}

} // namespace

// A takeover on top of an existing file gives two lines: with 5000 cents loaded and 7000 taken
// over, the first says $50.00 and the second $70.00. The second reads the bank's globals, so the
// pair must be taken over before this is called.
void logAccountStart(const AccountLoad& load, const AccountPair& loaded, bool takenOver) {
    LogLine line;
    if (!takenOver) {
        logLoad(load, loaded);
        return;
    }
    if (load.outcome == LoadOutcome::Missing) {
        line << "No Banking.dat yet; took over the balance the run before had not saved"
             << takenOverWhy << ": ";
    } else {
        logLoad(load, loaded);
        line << "Took over the newer balance the run before had not saved yet" << takenOverWhy
             << ": ";
    }
    appendPair(line);
    writeLog(line);
}

void startSaveReport(bool failingBefore) {
    // The whole record is replaced first and failing set after it; the other way round, the
    // carried failure would be wiped.
    report = SaveReport{};
    report.failing = failingBefore;
}

// The reading again of a file that could not be read at start-up; a file still
// unreadable is said once, however many saves try it.
void logReadAgain(const AccountLoad& load) {
    LogLine line;
    // A file that is still unreadable writes its own line and returns. The other outcomes break
    // and share the ending, which adds the pair the bank holds after the second reading.
    switch (load.outcome) {
    case LoadOutcome::Missing:
        line << "Banking.dat, unreadable at the start, is gone now";
        break;
    case LoadOutcome::Unreadable:
        if (report.stillUnreadableLogged) {
            return;
        }
        report.stillUnreadableLogged = true;
        line << "Banking.dat still cannot be read";
        appendSystemError(line, load.error);
        line << ": it is kept aside before a save replaces it";
        writeLog(line);
        return;
    case LoadOutcome::Clean:
        line << "Banking.dat, unreadable at the start, loaded cleanly now";
        break;
    case LoadOutcome::Partial:
        line << "Banking.dat, unreadable at the start, loaded in part now (" << load.pointNumber
             << ruleText(load.rule) << ")";
        break;
    }
    appendPair(line << "; the bank holds ");
    if (load.keptAside) {
        line << "; the original is kept aside before this save";
    }
    writeLog(line);
}

// The lines follow the order of events in a save: the file is read again, the original is kept
// aside, then the save fails or works. Two failures and then a success give one failure line and
// one "Saves work again" line.
void reportSave(const SaveOutcome& outcome) {
    if (outcome.readAgain) {
        logReadAgain(outcome.reading);
    }
    if (outcome.keptAs != nullptr) {
        logKept(outcome.keptAs);
    }
    if (outcome.failedStep != SaveStep::None) {
        if (!report.failureLogged) {
            logFailure(outcome);
        }
        // Set on each failure, logged or not, so that lastSaveFailed stays true until a save
        // works.
        report.failing = true;
        report.failureLogged = true;
        return;
    }
    if (report.failing) {
        logText("Saves work again: Banking.dat holds the balance");
    }
    report.failing = false;
    report.failureLogged = false;
    // An unchanged pair was not written, so its outcome tells nothing about the way saves go.
    if (outcome.pairChanged) {
        logWay(outcome);
    }
}

bool lastSaveFailed() {
    return report.failing;
}

namespace {

// What each statement entry says before its amount and after it.
struct StatementWords {
    const char* before;
    const char* after;
};

// Indexed by the value of StatementEntry, so the rows must stay in the order of its enumerators,
// and a new entry needs its row here.
constexpr StatementWords statementWords[] = {
    {"credit of ", " taken"},
    {"weekly rate of ", " paid"},
    {"debt of ", " paid off"},
    {"weekly interest of ", " charged"},
};

} // namespace

// debtAfterDollars is the debt once the entry has taken effect: DebtPaidOff with 300 and 0 ends in
// "debt of $300 paid off; no debt".
void logStatement(const GameDate& date, StatementEntry entry, std::int32_t amountDollars,
                  std::int32_t debtAfterDollars) {
    const StatementWords& words = statementWords[static_cast<int>(entry)];
    LogLine line;
    line << "Statement, ";
    appendDate(line, date);
    line << ": " << words.before << "$" << std::int64_t{amountDollars} << words.after;
    if (debtAfterDollars == 0) {
        line << "; no debt";
    } else {
        line << "; debt $" << std::int64_t{debtAfterDollars};
    }
    writeLog(line);
}
