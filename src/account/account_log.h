#pragma once
// What the log says about the account: how it was loaded, and how saves go.

#include "account/account.h"

// Logs what the start-up load found.
void logAccountLoad(const AccountLoad& load);
// Logs that the pair an earlier run held but never saved was taken over.
void logUnsavedPairRestored();
// A new run of saves: no save has failed yet, and the way saves go is not known.
void startSaveReport();
// Logs the first failure of a run of failed saves, the save that works again, and
// each change of the way saves go; never a line per failed save.
void reportSave(const SaveOutcome& outcome);
// Whether the most recent save failed: the HUD says so at a counter.
bool lastSaveFailed();
