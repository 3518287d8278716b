#pragma once
// What the log says about the account: how it was loaded, and how saves go.

#include "account/account.h"

// Logs what the start-up load found.
void logAccountLoad(const AccountLoad& load);
// Logs that the pair an earlier run held but never saved was taken over.
void logUnsavedPairRestored();
// A new run of saves: the way saves go is not known, and no save of this run has
// failed yet; failingBefore carries on the failure of the run before in this
// process, so that the warning shows until a save works.
void startSaveReport(bool failingBefore);
// Logs the first failure of a run of failed saves, the save that works again, and
// each change of the way saves go; never a line per failed save.
void reportSave(const SaveOutcome& outcome);
// Whether the most recent save failed: the HUD says so at a counter.
bool lastSaveFailed();
