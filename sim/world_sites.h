#pragma once
// The bank sites' part of the world: the clock, the doors and the map blips.

#include "native/types.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace sim {

struct World;

// A map blip as the game holds it. Removed blips stay listed, no longer live.
struct SimBlip {
    BlipId handle = 0;
    bool live = true;
    Hash kind = 0;
    Vec3 position;
    Hash sprite = 0;
    std::int32_t spriteOption = 0;
    std::vector<Hash> modifiers; // in the order given
    std::string name;            // read from the game string when it was set
    std::uint64_t createdFrame = 0;
};

// One door-state call, as the game took it.
struct DoorSet {
    std::uint64_t frame = 0;
    Hash door = 0;
    std::int32_t state = 0;
};

struct SitesWorld {
    std::int32_t clockHour = 12;
    // Every door the game knows, with its current state (0 unlocked, 1 locked).
    std::map<Hash, std::int32_t> doors;
    std::vector<DoorSet> doorSets;
    std::vector<SimBlip> blips;
    static constexpr BlipId firstBlip = 0x3001;
    BlipId nextBlip = firstBlip;

    SitesWorld();
};

// The blip with this handle, live or removed; null for a handle never made.
SimBlip* findBlip(World& world, BlipId handle);
// The live blips, in the order they were made.
std::vector<const SimBlip*> liveBlips(const World& world);
// The game removes a blip on its own, as it may at any time.
void vanishBlip(World& world, BlipId handle);
// Another script of the game places a blip of its own, which Teller must leave.
BlipId placeOtherScriptsBlip(World& world);
// Whether the game ever gave out this handle, live or removed.
bool blipWasMade(const World& world, BlipId handle);
// Long runs drop the records of removed blips, door changes and speech; what the
// game answers about them does not change.
void forgetFinishedRecords(World& world);

} // namespace sim
