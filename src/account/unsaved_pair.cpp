/*
 * Mirrors the account's balance, credit and due day into a process record whenever they differ
 * from a remembered copy, and drops the record once a save succeeds. The restore has to follow the
 * load, because it overwrites the loaded values and sets that copy.
 */
#include "account/unsaved_pair.h"

#include "account/account.h"

#include <cstdint>

namespace {

// What the record holds: the pair and whether the last save failed, and whether
// there is a record at all.
std::int32_t knownBalance = 0;
std::int32_t knownCredit = 0;
std::int32_t knownDueDay = 0;
bool knownFailed = false;
bool recorded = false;

void know(bool isRecorded) {
    knownBalance = bankBalance;
    knownCredit = creditAmount;
    knownDueDay = interestDueDay;
    recorded = isRecorded;
}

void keep() {
    // The order must match unsavedValuesFit, which checks index 2 as the flag and index 3 as the
    // due day.
    const std::int32_t values[4] = {bankBalance, creditAmount, knownFailed ? 1 : 0, interestDueDay};
    keepProcessRecord(unsavedPairRecord, values);
    know(true);
}

} // namespace

void recordUnsavedPair() {
    if (bankBalance == knownBalance && creditAmount == knownCredit &&
        interestDueDay == knownDueDay) {
        return;
    }
    keep();
}

void unsavedPairSaved() {
    if (recorded) {
        dropProcessRecord(unsavedPairRecord);
    }
    knownFailed = false;
    know(false);
}

void unsavedPairNotSaved() {
    // Changes to the pair during such a run still reach the record through recordUnsavedPair, with
    // the flag still 1.
    if (recorded && knownFailed) {
        return; // a run of failed saves is recorded once
    }
    knownFailed = true;
    keep();
}

RestoredPair restoreUnsavedPair() {
    std::int32_t values[4] = {};
    const TakenRecord taken = takeProcessRecord(unsavedPairRecord, values);
    logRecordNotTaken(unsavedPairRecord, taken);
    const bool wellFormed = taken.found == RecordFound::Taken;
    RestoredPair restored;
    if (wellFormed) {
        // Compared before the assignments below, which would make both sides equal.
        restored.pairChanged =
            values[0] != bankBalance || values[1] != creditAmount || values[3] != interestDueDay;
        restored.saveFailed = values[2] == 1;
        bankBalance = values[0];
        creditAmount = values[1];
        interestDueDay = values[3];
    }
    knownFailed = restored.saveFailed;
    // Without a usable record, the loaded pair becomes the baseline, so an unchanged first frame
    // records nothing.
    know(wellFormed);
    return restored;
}
