#include "world/blip_record.h"

#include "native/handle_record.h"

#include <cstring>

namespace {

// The copy in memory covers a restart even when the variable could not be set.
BlipId recordedInMemory[counterCount] = {};

static_assert(counterCount <= maxRecordedHandles, "a handle record holds a blip per counter");

void addOnce(LeftoverBlips& leftovers, BlipId blip) {
    if (blip == 0) {
        return;
    }
    for (int i = 0; i < leftovers.count; ++i) {
        if (leftovers.blips[i] == blip) {
            return;
        }
    }
    leftovers.blips[leftovers.count++] = blip;
}

void addVariable(LeftoverBlips& leftovers) {
    BlipId handles[counterCount] = {};
    const int count = readHandleRecord(blipRecordVariable, handles);
    for (int i = 0; i < count; ++i) {
        addOnce(leftovers, handles[i]);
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
    writeHandleRecord(blipRecordVariable, placed);
}

LeftoverBlips takeBlipRecord() {
    LeftoverBlips leftovers;
    for (BlipId& blip : recordedInMemory) {
        addOnce(leftovers, blip);
        blip = 0;
    }
    addVariable(leftovers);
    clearHandleRecord(blipRecordVariable);
    return leftovers;
}
