#pragma once
// Opening hours, the bank doors and the "Bank" blip of each counter on the map.

#include "native/types.h"
#include "world/counters.h"

#include <cstdint>

namespace native {
// clang-format off: each hash beside its name in the public native references
constexpr std::uint64_t ClockHours = 0xC82CF208C2B19199;         // GET_CLOCK_HOURS
constexpr std::uint64_t SetDoorState = 0x6BAB9442830C7F53;       // DOOR_SYSTEM_SET_DOOR_STATE
constexpr std::uint64_t BlipExists = 0xCD82FA174080B3B1;         // DOES_BLIP_EXIST
constexpr std::uint64_t RemoveBlip = 0xF2C3C9DA47AAA54A;         // REMOVE_BLIP
constexpr std::uint64_t CreateBlipAtCoords = 0x554D9D53F696D002; // BLIP_ADD_FOR_COORDS
constexpr std::uint64_t SetBlipSprite = 0x74F74D3207ED525C;      // SET_BLIP_SPRITE
constexpr std::uint64_t AddBlipModifier = 0x662D364ABF16DE2F;    // BLIP_ADD_MODIFIER
constexpr std::uint64_t SetBlipName = 0x9CB1A1623062F402;        // _SET_BLIP_NAME
constexpr std::uint64_t BlipCoords = 0x201C319797BDA603;         // GET_BLIP_COORDS
constexpr std::uint64_t RemoveAnyScriptsBlips =
    0x8ABD939C2E5D00ED; // SET_THIS_SCRIPT_CAN_REMOVE_BLIPS_CREATED_BY_ANY_SCRIPT
// clang-format on
} // namespace native

// The nine bank doors, always handled in this order. Which door belongs to which
// bank is not known, so they are one list that every counter's hours share.
inline constexpr Hash bankDoors[] = {0x9D80B409, 0xE7AC488F, 0x67532133, 0x7C920A0F, 0x80A4D3D6,
                                     0xA7E860BB, 0xC5C0F0F7, 0xB812559A, 0x1FA6C11F};
// How many doors bankDoors holds.
constexpr int bankDoorCount = static_cast<int>(sizeof bankDoors / sizeof bankDoors[0]);
// The kind of blip placed on each counter.
constexpr Hash bankBlipKind = 0x63351D54;

// The banks are open from this clock hour to lastOpenHour, both included: the
// defaults of OPEN_HOUR and LAST_OPEN_HOUR in Banks.ini.
constexpr std::int32_t firstOpenHour = 6;
// The last clock hour in which the banks are open.
constexpr std::int32_t lastOpenHour = 23;
// The hours a clock can show; any other answer of the clock is a closed hour.
constexpr std::int32_t firstClockHour = 0;
constexpr std::int32_t lastClockHour = 23;

// What the settings make of the sites, fixed at start-up.
struct SiteRules {
    std::int32_t openHour = firstOpenHour; // the first open hour
    std::int32_t lastOpenHour =
        ::lastOpenHour;    // the last open hour; before openHour: across midnight
    bool lockDoors = true; // false: Teller never sets a door's state
    bool showBlips = true; // false: Teller places no blip and keeps none
};
// The doors lock only once more than this many closed away frames have passed.
constexpr std::int32_t doorLockDelay = 200;

// The loop's record of the blips it placed and of the closed hours.
struct BankSites {
    SiteRules rules;                     // from the settings
    BlipId bankBlips[counterCount] = {}; // one per counter, in counter order; 0 is none
    std::int32_t closedFrames = 0;       // away frames in closed hours since the last open one
    std::int32_t hourSeen = 0;           // the clock hour of the latest frame away
    bool blipsDaytimeOnly = false;       // the daytime-only modifier has been given
};

// True for the clock hours in which the banks are open: from openHour to
// lastOpenHour, both included. An opening hour after the last open hour keeps
// the banks open across midnight (22 to 3: open from 22:00 to 3:59); equal hours
// open them for that one hour. A clock hour outside 0 to 23 is closed.
bool bankOpenAt(std::int32_t hour, const SiteRules& rules);

// The step of a frame away from every counter: hours, doors and blip upkeep.
// True while the banks are open by this frame's clock hour.
bool updateBankSites(BankSites& sites);
// The step of a frame at a counter: every existing blip leaves the map.
void removeBankBlips(BankSites& sites);
// Creates the blip of every slot whose blip does not exist.
void ensureBankBlips(BankSites& sites);
// A recorded blip is Teller's only while it sits, in x and y, this close to the
// anchor it was placed on: the game may have handed its handle to another blip.
constexpr float leftoverBlipTolerance = 0.01f;

// At start-up: removes the blips an earlier run in this process left on the map
// (a restarted script, or an earlier copy of the module before a hot reload),
// since the new run's record of its blips starts empty. A blip belongs to the
// script thread that made it, and the earlier run's thread has ended: the removal
// is allowed for the blips of any script while it lasts, and only for a recorded
// blip that still sits on its anchor.
void removeLeftoverBankBlips();
