#include "world/bank_sites.h"

#include "native/invoke.h"
#include "native/natives.h"

namespace {

// The blips placed in this process, by counter. The game keeps a blip when the
// script that placed it restarts; this record outlives the loop's own.
BlipId placedBankBlips[counterCount] = {};

constexpr std::int32_t doorUnlocked = 0;
constexpr std::int32_t doorLocked = 1;

// Kept in static storage: the game may read the name's text after the call.
constexpr const char* blipName = "Bank";

void setAllDoors(std::int32_t state) {
    for (Hash door : bankDoors) {
        callVoid(native::SetDoorState, door, state);
    }
}

bool blipExists(BlipId blip) {
    return callInt(native::BlipExists, blip) != 0;
}

void addModifier(BlipId blip, const char* modifierName) {
    const Hash modifier = hashOf(modifierName);
    callVoid(native::AddBlipModifier, blip, modifier);
}

void createBankBlip(BlipId& slot, int counter) {
    const Vec3& anchor = counterSpots[counter].anchor;
    slot = callInt(native::CreateBlipAtCoords, bankBlipKind, anchor.x, anchor.y, anchor.z);
    placedBankBlips[counter] = slot;
    const Hash sprite = hashOf("blip_proc_bank");
    callVoid(native::SetBlipSprite, slot, sprite, 0);
    addModifier(slot, "BLIP_MODIFIER_RADAR_EDGE_NEVER");
    addModifier(slot, "BLIP_MODIFIER_HIDE_HEIGHT_MARKER");
    const GameString name = literalString(blipName);
    callVoid(native::SetBlipName, slot, name);
}

void keepOpen(BankSites& sites) {
    sites.closedFrames = 0;
    setAllDoors(doorUnlocked);
    if (sites.blipsDaytimeOnly) {
        // A modifier cannot be taken back: the blips are made again without it.
        removeBankBlips(sites);
        sites.blipsDaytimeOnly = false;
    }
}

void keepClosed(BankSites& sites) {
    ++sites.closedFrames;
    if (sites.closedFrames > doorLockDelay) {
        setAllDoors(doorLocked);
    }
    for (BlipId blip : sites.bankBlips) {
        addModifier(blip, "BLIP_MODIFIER_TOD_DAYTIME_ONLY");
    }
    sites.blipsDaytimeOnly = true;
}

} // namespace

bool bankOpenAt(std::int32_t hour) {
    return hour >= firstOpenHour && hour <= lastOpenHour;
}

void updateBankSites(BankSites& sites) {
    if (bankOpenAt(callInt(native::ClockHours))) {
        keepOpen(sites);
    } else {
        keepClosed(sites);
    }
    ensureBankBlips(sites);
}

void removeBankBlips(BankSites& sites) {
    for (int i = 0; i < counterCount; ++i) {
        if (blipExists(sites.bankBlips[i])) {
            callVoid(native::RemoveBlip, &sites.bankBlips[i]);
            placedBankBlips[i] = 0;
        }
    }
}

void ensureBankBlips(BankSites& sites) {
    for (int i = 0; i < counterCount; ++i) {
        if (!blipExists(sites.bankBlips[i])) {
            createBankBlip(sites.bankBlips[i], i);
        }
    }
}

void removeLeftoverBankBlips() {
    for (BlipId& blip : placedBankBlips) {
        if (blip != 0 && blipExists(blip)) {
            callVoid(native::RemoveBlip, &blip);
        }
        blip = 0;
    }
}
