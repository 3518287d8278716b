#pragma once
// The four bank counters and which one the player is at.

#include "native/types.h"

#include <cstdint>
#include <span>

struct CounterSpot {
    Vec3 anchor;               // the player's distance is measured to it; the blip sits on it
    float reach;               // at the counter when the distance is at most this
    Vec3 standSpot;            // where the player stands to be served
    std::int32_t standHeading; // whole degrees
};

constexpr int counterCount = 4;
// Counters A, B, C and D, in this order; a later match wins a tie.
extern const CounterSpot counterSpots[counterCount];

// The stand spot and heading of the counter matched most recently.
struct CounterSelection {
    Vec3 selectedStandSpot;
    std::int32_t selectedHeading;
};

// Before any counter has matched: counter D's anchor and its heading, so that a
// walk started before the first visit still has somewhere defined to go.
CounterSelection initialSelection();

// Updates the selection from the player's position.
void selectCounter(CounterSelection& selection, const Vec3& playerPos);
// The same over any list of counters; the last one in reach wins.
void selectCounterFrom(std::span<const CounterSpot> counters, CounterSelection& selection,
                       const Vec3& playerPos);
// True when the player is within reach of at least one counter.
bool atCounter(const Vec3& playerPos);
