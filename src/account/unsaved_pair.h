#pragma once
// The pair the bank holds that has not reached "Banking.dat" yet. A script that
// restarts, or a module the hook unloads and loads again, starts by loading the
// file, which lags behind memory by up to one save interval: a deposit made in
// that time would be lost, cash and all. So a pair that changed since it last
// reached the disk is kept in a record of the process, which outlives the
// module, until a save writes it. The record also says whether the last save
// failed, so that the next run warns from its first frame, as this one did.

#include "account/interest.h"
#include "native/process_record.h"

#include <cstdint>
#include <span>

// The record: the balance in cents, the credit in dollars, then 1 when the last
// save failed and 0 when no save has failed since the pair last reached the disk,
// then the day the debt's weekly interest falls due (0 for none), which the save
// writes beside the pair. Teller 1.1.1 wrote the first three alone: a hot reload
// onto this Teller takes its record, with no due day.
inline bool unsavedValuesFit(std::span<const std::int32_t> values) {
    return (values[2] == 0 || values[2] == 1) && (values[3] == 0 || isDueDay(values[3]));
}
inline constexpr ProcessRecord unsavedPairRecord{"TELLER_UNSAVED", 4, unsavedValuesFit, 3};

// After a frame's transactions: records the pair (and its due day) when it changed. Setting the
// variable may allocate, so it happens only when the pair changes.
void recordUnsavedPair();
// After a save that worked: the pair in memory is the pair on the disk.
void unsavedPairSaved();
// After a save that failed: the record says so, the pair included.
void unsavedPairNotSaved();

// What the start-up took from a run before it in this process.
struct RestoredPair {
    bool pairChanged = false; // the record's pair differed from the load's, and replaced it
    bool saveFailed = false;  // the run before's last save had failed
};
// At start-up, after the load: takes the pair an earlier run of this process held
// but never saved, if there is one, into the account. It stays recorded until a
// save writes it.
RestoredPair restoreUnsavedPair();
