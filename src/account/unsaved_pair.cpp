#include "account/unsaved_pair.h"

#include "account/account.h"
#include "native/handle_record.h"

namespace {

// The pair last recorded, saved or loaded, and whether the variable holds one.
std::int32_t knownBalance = 0;
std::int32_t knownCredit = 0;
bool recorded = false;

void know(bool isRecorded) {
    knownBalance = bankBalance;
    knownCredit = creditAmount;
    recorded = isRecorded;
}

} // namespace

void recordUnsavedPair() {
    if (bankBalance == knownBalance && creditAmount == knownCredit) {
        return;
    }
    const std::int32_t pair[2] = {bankBalance, creditAmount};
    writeHandleRecord(unsavedPairVariable, pair);
    know(true);
}

void unsavedPairSaved() {
    if (recorded) {
        clearHandleRecord(unsavedPairVariable);
    }
    know(false);
}

bool restoreUnsavedPair() {
    std::int32_t pair[2] = {};
    if (readHandleRecord(unsavedPairVariable, pair) != 2) {
        know(false);
        return false;
    }
    bankBalance = pair[0];
    creditAmount = pair[1];
    know(true);
    return true;
}
