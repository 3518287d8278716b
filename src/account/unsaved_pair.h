#pragma once
// The pair the bank holds that has not reached "Banking.dat" yet. A script that
// restarts, or a module the hook unloads and loads again, starts by loading the
// file, which lags behind memory by up to one save interval: a deposit made in
// that time would be lost, cash and all. So a pair that changed since it last
// reached the disk is kept in an environment variable of the process, which
// outlives the module, until a save writes it.

// The process environment variable that holds the unsaved pair.
inline constexpr const char* unsavedPairVariable = "TELLER_UNSAVED";

// After a frame's transactions: records the pair when it changed. Setting the
// variable may allocate, so it happens only when the pair changes.
void recordUnsavedPair();
// After a save that worked: the pair in memory is the pair on the disk.
void unsavedPairSaved();
// At start-up, after the load: takes the pair an earlier run of this process held
// but never saved, if there is one, into the account; true when it did. It stays
// recorded until a save writes it.
bool restoreUnsavedPair();
