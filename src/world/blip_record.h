#pragma once
// The record of the "Bank" blips placed in this process. The game keeps a blip
// when the script that placed it restarts, and when the hook unloads Teller and
// loads it again (a hot reload); a new run can remove them only by handle. So the
// handles are kept in memory and in an environment variable of the process,
// which outlives the module.

#include "native/types.h"
#include "world/counters.h"

// The process environment variable that holds the handles, in counter order.
constexpr const char* blipRecordVariable = "TELLER_BANK_BLIPS";

// Keeps the handles now placed, in counter order (0 for none). Called only when
// a blip is made or removed: writing the variable may allocate.
void keepBlipRecord(const BlipId (&placed)[counterCount]);

// Every handle an earlier run of this process recorded, each once.
struct LeftoverBlips {
    BlipId blips[2 * counterCount] = {}; // the handles, the first count of them
    int count = 0;                       // how many there are
};
// Hands out the record and clears it. A variable that is not a list of at most
// counterCount numbers was not written by Teller and names nothing.
LeftoverBlips takeBlipRecord();
