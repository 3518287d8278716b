#pragma once
// The bank counters and which one the player is at.

#include "native/types.h"

#include <cstdint>
#include <span>

// One bank counter, fixed when the plug-in is built.
struct CounterSpot {
    Vec3 anchor;     // the player's distance is measured to it; the blip sits on it
    float reach;     // at the counter when the distance is at most this
    float waitReach; // "Wait until morning" is offered within this distance, in closed hours
    Vec3 standSpot;  // where the player stands to be served
    std::int32_t standHeading; // whole degrees
    const char* town;          // where the bank is, as the player's guide names it
};

// Counters A, B, C and D, in this order; a later match wins a tie. A row added
// here is a counter with a blip, and the simulated game gives it a clerk.
// Columns: anchor, reach, wait reach, stand spot, stand heading, town.
// clang-format off: one counter a line
inline constexpr CounterSpot counterSpots[] = {
    /* A */ {{-307.64932f, 776.6514f, 118.762f},
             4.3f,
             15.0f,
             {-308.599f, 775.953f, 118.702f},
             198,
             "Valentine"},
    /* B */
    {{-812.822f, -1277.791f, 43.638f}, 4.0f, 15.0f, {-813.2f, -1277.49f, 43.638f}, 1, "Blackwater"},
    /* C */
    {{1293.144f, -1302.514f, 77.041f}, 6.0f, 15.0f, {1294.182f, -1303.1f, 77.042f}, 143, "Rhodes"},
    /* D */
    {{2643.956f, -1292.622f, 52.25f},
     6.5f,
     15.0f,
     {2644.171f, -1292.583f, 52.249f},
     199,
     "Saint Denis"},
};
// clang-format on
// How many counters there are.
constexpr int counterCount = static_cast<int>(sizeof counterSpots / sizeof counterSpots[0]);

// The stand spot and heading of the counter matched most recently.
struct CounterSelection {
    Vec3 selectedStandSpot;       // where the walk goes and the scenario plays
    std::int32_t selectedHeading; // whole degrees
};

// The counter whose anchor and heading stand as the selection before any counter
// has matched: D, Saint Denis. Named on its own so that a counter added to the
// table does not move the start.
constexpr int startCounter = 3;
static_assert(startCounter < counterCount, "the starting counter is a row of the table");

// Before any counter has matched: the starting counter's anchor and heading, so
// that a walk started before the first visit still has somewhere defined to go.
CounterSelection initialSelection();

// Updates the selection from the player's position; true when a counter matched,
// which is what atCounter answers for the same position.
bool selectCounter(CounterSelection& selection, const Vec3& playerPos);
// The same over any list of counters; the last one in reach wins.
bool selectCounterFrom(std::span<const CounterSpot> counters, CounterSelection& selection,
                       const Vec3& playerPos);
// True when the player is within reach of at least one counter.
bool atCounter(const Vec3& playerPos);
// True when the player is within the wait's reach of at least one counter's anchor.
bool nearACounter(const Vec3& playerPos);
