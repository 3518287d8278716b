/*
 * Keeps the bank doors and the counters' blips in step with the game clock. On a frame away from
 * the counters updateBankSites reads the hour, runs keepOpen or keepClosed, and then fills the
 * blip slots that name no blip. BankSites carries the handles, the count of closed frames and the
 * daytime flag from frame to frame. The blip record is rewritten when blips are made or removed,
 * which lets removeLeftoverBankBlips find them at the next start.
 */
#include "world/bank_sites.h"

#include "native/invoke.h"
#include "native/log.h"
#include "native/natives.h"
#include "world/blip_record.h"

#include <cmath>

namespace {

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
    const Hash sprite = hashOf("blip_proc_bank");
    callVoid(native::SetBlipSprite, slot, sprite, 0);
    addModifier(slot, "BLIP_MODIFIER_RADAR_EDGE_NEVER");
    addModifier(slot, "BLIP_MODIFIER_HIDE_HEIGHT_MARKER");
    const GameString name = literalString(blipName);
    callVoid(native::SetBlipName, slot, name);
}

// The blips removed here come back in the same frame, because updateBankSites calls
// ensureBankBlips afterwards. Clearing the flag keeps them from being remade on each open frame.
void keepOpen(BankSites& sites) {
    sites.closedFrames = 0;
    if (sites.rules.lockDoors) {
        setAllDoors(doorUnlocked);
    }
    if (sites.blipsDaytimeOnly) {
        // A modifier cannot be taken back: the blips are made again without it.
        removeBankBlips(sites);
        sites.blipsDaytimeOnly = false;
    }
}

void keepClosed(BankSites& sites) {
    ++sites.closedFrames;
    // The count has just been raised, so with a delay of 200 the doors are first locked on the
    // 201st closed frame, and again on each one after it until an open hour resets the count.
    if (sites.rules.lockDoors && sites.closedFrames > doorLockDelay) {
        setAllDoors(doorLocked);
    }
    if (!sites.rules.showBlips) {
        return;
    }
    // Repeated on each closed frame, since ensureBankBlips runs after this step and makes its
    // blips without the modifier; such a blip gets it on the next closed frame.
    for (BlipId blip : sites.bankBlips) {
        addModifier(blip, "BLIP_MODIFIER_TOD_DAYTIME_ONLY");
    }
    sites.blipsDaytimeOnly = true;
}

// The game may hand a removed blip's handle to another script's blip.
bool onAnchor(const LeftoverBlip& leftover) {
    const Vec3 at = callVec3(native::BlipCoords, leftover.blip);
    const Vec3& anchor = counterSpots[leftover.counter].anchor;
    return std::fabs(at.x - anchor.x) <= leftoverBlipTolerance &&
           std::fabs(at.y - anchor.y) <= leftoverBlipTolerance;
}

void logBlipsLeft(int count) {
    LogLine line;
    line << "Left " << std::int64_t{count}
         << " blip(s) the run before recorded: each is no longer on its bank counter, so the "
            "game has given its handle to another blip";
    writeLog(line);
}

} // namespace

bool bankOpenAt(std::int32_t hour, const SiteRules& rules) {
    // Has to come before the test across midnight, where with hours 22 to 3 an answer of -1 would
    // pass as at most 3 and 24 as at least 22.
    if (hour < firstClockHour || hour > lastClockHour) {
        return false;
    }
    if (rules.openHour <= rules.lastOpenHour) {
        return hour >= rules.openHour && hour <= rules.lastOpenHour;
    }
    // Either side of midnight is enough: for 22 to 3, hour 23 passes the first test, hour 2 the
    // second, and hour 12 neither.
    return hour >= rules.openHour || hour <= rules.lastOpenHour;
}

bool updateBankSites(BankSites& sites) {
    sites.hourSeen = callInt(native::ClockHours);
    const bool open = bankOpenAt(sites.hourSeen, sites.rules);
    if (open) {
        keepOpen(sites);
    } else {
        keepClosed(sites);
    }
    ensureBankBlips(sites);
    return open;
}

void removeBankBlips(BankSites& sites) {
    if (!sites.rules.showBlips) {
        return;
    }
    bool removed = false;
    // By reference, because the native is given the address of the slot itself.
    for (BlipId& blip : sites.bankBlips) {
        if (blipExists(blip)) {
            callVoid(native::RemoveBlip, &blip);
            removed = true;
        }
    }
    // At a counter this step runs every frame; once the blips are gone, the record is not written
    // again.
    if (removed) {
        keepBlipRecord(sites.bankBlips);
    }
}

void ensureBankBlips(BankSites& sites) {
    if (!sites.rules.showBlips) {
        return;
    }
    bool created = false;
    for (int i = 0; i < counterCount; ++i) {
        if (!blipExists(sites.bankBlips[i])) {
            createBankBlip(sites.bankBlips[i], i);
            created = true;
        }
    }
    if (created) {
        keepBlipRecord(sites.bankBlips);
    }
}

// Sorts each recorded blip three ways: one that no longer exists is skipped, one off its anchor is
// counted for the log, and one on its anchor is removed. With one of each, a single blip is
// removed and the log says 1 was left.
void removeLeftoverBankBlips() {
    LeftoverBlips leftovers = takeBlipRecord();
    bool removing = false;
    int elsewhere = 0;
    for (int i = 0; i < leftovers.count; ++i) {
        LeftoverBlip& leftover = leftovers.blips[i];
        if (!blipExists(leftover.blip)) {
            continue;
        }
        if (!onAnchor(leftover)) {
            ++elsewhere;
            continue;
        }
        // The permission is switched on at the first removal and off after the loop, so when
        // nothing qualifies neither call is made.
        if (!removing) {
            callVoid(native::RemoveAnyScriptsBlips, true);
            removing = true;
        }
        callVoid(native::RemoveBlip, &leftover.blip);
    }
    if (removing) {
        callVoid(native::RemoveAnyScriptsBlips, false);
    }
    if (elsewhere > 0) {
        logBlipsLeft(elsewhere);
    }
}
