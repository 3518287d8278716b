#include "world/blip_record.h"

#include <cstring>

namespace {

// The copy in memory covers a restart even when the variable could not be set.
BlipId recordedInMemory[counterCount] = {};

static_assert(counterCount <= maxRecordValues, "a record holds a blip per counter");

void addOnce(LeftoverBlips& leftovers, BlipId blip, int counter) {
    if (blip == 0) {
        return;
    }
    for (int i = 0; i < leftovers.count; ++i) {
        if (leftovers.blips[i].blip == blip) {
            return;
        }
    }
    leftovers.blips[leftovers.count++] = LeftoverBlip{blip, counter};
}

void addRecord(LeftoverBlips& leftovers) {
    BlipId handles[counterCount] = {};
    const TakenRecord taken = takeProcessRecord(blipRecord, handles);
    logRecordNotTaken(blipRecord, taken);
    for (int i = 0; i < counterCount; ++i) {
        addOnce(leftovers, handles[i], i);
    }
}

} // namespace

void keepBlipRecord(const BlipId (&placed)[counterCount]) {
    // A removal that leaves the slots as they were (a blip that had already
    // gone) changes nothing worth the variable's write.
    if (std::memcmp(recordedInMemory, placed, sizeof recordedInMemory) == 0) {
        return;
    }
    std::memcpy(recordedInMemory, placed, sizeof recordedInMemory);
    keepProcessRecord(blipRecord, placed);
}

LeftoverBlips takeBlipRecord() {
    LeftoverBlips leftovers;
    for (int i = 0; i < counterCount; ++i) {
        addOnce(leftovers, recordedInMemory[i], i);
        recordedInMemory[i] = 0;
    }
    addRecord(leftovers);
    dropProcessRecord(blipRecord);
    return leftovers;
}
