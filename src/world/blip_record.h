#pragma once
// The record of the "Bank" blips placed in this process. The game keeps a blip
// when the script that placed it restarts, and when the hook unloads Teller and
// loads it again (a hot reload); a new run can remove them only by handle. So the
// handles are kept in memory and in a record of the process, which outlives the
// module.

#include "native/process_record.h"
#include "native/types.h"
#include "world/counters.h"

// The record: one handle per counter, in counter order, 0 for none.
inline constexpr ProcessRecord blipRecord{"TELLER_BANK_BLIPS", counterCount};

// Keeps the handles now placed, in counter order (0 for none). Called only when
// a blip is made or removed: writing the variable may allocate.
void keepBlipRecord(const BlipId (&placed)[counterCount]);

// A blip an earlier run of this process placed, and the counter it was placed on.
struct LeftoverBlip {
    BlipId blip = 0; // its handle
    int counter = 0; // the row of counterSpots whose anchor it was placed on
};
// Every handle an earlier run of this process recorded, each once.
struct LeftoverBlips {
    LeftoverBlip blips[2 * counterCount]; // the first count of them
    int count = 0;                        // how many there are
};
// Hands out the record (the copy in memory and the process's) and drops it.
LeftoverBlips takeBlipRecord();
