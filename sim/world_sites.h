#pragma once
// The bank sites' part of the world: the clock, the doors and the map blips.

#include "native/types.h"
#include "sim/handles.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace sim {

// The whole world, declared in sim/world.h.
struct World;

// A map blip as the game holds it. Removed blips stay listed, no longer live.
struct SimBlip {
    BlipId handle = 0;              // the handle the game gave out
    bool live = true;               // false once removed
    Hash kind = 0;                  // the kind passed at creation
    Vec3 position;                  // where it was created
    Hash sprite = 0;                // the sprite hash, 0 until set
    std::int32_t spriteOption = 0;  // the sprite call's third argument
    std::vector<Hash> modifiers;    // in the order given
    std::string name;               // read from the game string when it was set
    std::uint64_t createdFrame = 0; // the frame it was made in
    std::int32_t owner = 0;         // the script thread that made it
    bool anotherScripts = false;    // placed by another script of the game, not by the plug-in
};

// One door-state call, as the game took it.
struct DoorSet {
    std::uint64_t frame = 0; // the frame of the call
    Hash door = 0;           // the door's hash
    std::int32_t state = 0;  // 0 unlocked, 1 locked
};

// The bank sites' part of the world.
struct SitesWorld {
    std::int32_t clockHour = 12;  // what the clock-hours native answers
    std::int32_t clockMinute = 0; // the clock's minutes and seconds, below the hour
    std::int32_t clockSecond = 0;
    // The in-game date, months counted from 1 here; the game's month native
    // answers from 0. A date in the years of the story.
    std::int32_t dateYear = 1899;
    std::int32_t dateMonth = 5;
    std::int32_t dateDay = 14;
    // The clock runs on its own, as the game's does; a test that stands still at
    // one hour for longer than an hour of game time stops it.
    bool clockRuns = true;
    // Every door the game knows, with its current state (0 unlocked, 1 locked).
    std::map<Hash, std::int32_t> doors;
    std::vector<DoorSet> doorSets; // every door-state call, in order
    std::vector<SimBlip> blips;    // every blip made, in order
    static constexpr BlipId firstBlip = handleOf(HandleKind::Blip, 0x3001); // the first given out
    BlipId nextBlip = firstBlip;     // the handle the next blip gets
    std::size_t pluginBlipsLive = 0; // the plug-in's blips made and not yet removed

    // The game's doors, all unlocked.
    SitesWorld();
};

// The game's day lasts 48 real minutes: one game minute per two seconds, at 30
// frames a second one game second per frame.
constexpr std::int32_t gameSecondsPerFrame = 1;
// A frame's worth of game time, while the clock runs, turning the date at midnight.
void runClock(World& world);

// Moves the clock forward to the next time it shows hour:minute:second (up to a
// whole day ahead), turning the date over at midnight, as the game's
// ADVANCE_CLOCK_TIME_TO does; a time it already shows moves it a whole day.
void advanceClockTo(World& world, std::int32_t hour, std::int32_t minute, std::int32_t second);
// The next day of the calendar, the clock unchanged.
void turnDate(World& world);

// The blip with this handle, live or removed; null for a handle never made.
SimBlip* findBlip(World& world, BlipId handle);
// The live blips, in the order they were made.
std::vector<const SimBlip*> liveBlips(const World& world);
// A live blip removed, by the plug-in or by the game.
void endBlip(World& world, SimBlip& blip);
// The game removes a blip on its own, as it may at any time.
void vanishBlip(World& world, BlipId handle);
// Another script of the game places a blip of its own, which Teller must leave.
BlipId placeOtherScriptsBlip(World& world);
// A blip the given script thread placed at the position, as if through the natives.
BlipId placeBlipOfThread(World& world, std::int32_t thread, const Vec3& position);
// Whether the game ever gave out this handle, live or removed.
bool blipWasMade(const World& world, BlipId handle);
// Long runs drop the records of removed blips, door changes and speech; what the
// game answers about them does not change.
void forgetFinishedRecords(World& world);

} // namespace sim
