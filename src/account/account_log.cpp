#include "account/account_log.h"

#include "native/log.h"

namespace {

struct SaveReport {
    bool failing = false;       // the most recent save failed, or the run before's last one
    bool failureLogged = false; // this run has logged the failure that is still going on
    bool wayKnown = false;
    SaveWay way = SaveWay::ThroughTemp;
};
SaveReport report;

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
    }
    return "";
}

const char* stepText(SaveStep step) {
    switch (step) {
    case SaveStep::None:
        break;
    case SaveStep::ReadOnly:
        return ": Banking.dat is read-only";
    case SaveStep::CreateTemp:
        return " while creating Banking.dat.tmp";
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

LogLine& appendPair(LogLine& line) {
    return line << "balance " << std::int64_t{bankBalance} << " cents, credit "
                << std::int64_t{creditAmount} << " dollars";
}

void logWay(const SaveOutcome& outcome) {
    if (report.wayKnown && report.way == outcome.way) {
        return;
    }
    report.wayKnown = true;
    report.way = outcome.way;
    LogLine line;
    if (outcome.way == SaveWay::ThroughTemp) {
        line << "Saves go to Banking.dat.tmp, then replace Banking.dat in one step"
                " (flushed to the disk when the balance changed)";
    } else {
        line << "Saves write Banking.dat in place: Banking.dat.tmp cannot be created";
        appendSystemError(line, outcome.tempError);
    }
    writeLog(line);
}

void logFailure(const SaveOutcome& outcome) {
    LogLine line;
    line << "Save failed" << stepText(outcome.failedStep);
    appendSystemError(line, outcome.error);
    if (outcome.way == SaveWay::InPlace) {
        line << "; Banking.dat.tmp could not be created either";
        appendSystemError(line, outcome.tempError);
    }
    appendPair(line << "; not saved: ");
    writeLog(line);
}

void logKept(const char* keptAs) {
    LogLine line;
    line << "Kept the original Banking.dat as " << keptAs << " before replacing it";
    writeLog(line);
}

} // namespace

void logAccountLoad(const AccountLoad& load) {
    LogLine line;
    switch (load.outcome) {
    case LoadOutcome::Missing:
        appendPair(line << "No Banking.dat: ");
        break;
    case LoadOutcome::Unreadable:
        line << "Banking.dat cannot be read";
        appendSystemError(line, load.error);
        appendPair(line << ": ") << "; it is kept aside before the first save, never replaced";
        break;
    case LoadOutcome::Clean:
        appendPair(line << "Loaded Banking.dat cleanly: ");
        break;
    case LoadOutcome::Partial:
        line << "Loaded Banking.dat in part (" << ruleText(load.rule) << "): ";
        appendPair(line) << "; the original is kept aside before the first save";
        break;
    }
    writeLog(line);
}

void logUnsavedPairRestored() {
    LogLine line;
    line << "Took the balance the run before had not saved yet (the script restarted,"
            " or Teller was loaded again): ";
    appendPair(line);
    writeLog(line);
}

void startSaveReport(bool failingBefore) {
    report = SaveReport{};
    report.failing = failingBefore;
}

void reportSave(const SaveOutcome& outcome) {
    if (outcome.keptAs != nullptr) {
        logKept(outcome.keptAs);
    }
    if (outcome.failedStep != SaveStep::None) {
        if (!report.failureLogged) {
            logFailure(outcome);
        }
        report.failing = true;
        report.failureLogged = true;
        return;
    }
    if (report.failing) {
        logText("Saves work again: Banking.dat holds the balance");
    }
    report.failing = false;
    report.failureLogged = false;
    logWay(outcome);
}

bool lastSaveFailed() {
    return report.failing;
}
