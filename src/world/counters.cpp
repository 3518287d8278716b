/*
 * Answers position questions by comparing the player's distance from each row's anchor with a
 * radius of that row. Selecting a counter and being at one share a single test against reach, so
 * they agree for any position, while the morning wait uses the wider waitReach. No state is kept
 * here: the selection belongs to the caller and is updated in place. The static asserts stop the
 * build when a checked decimal no longer rounds to the expected float.
 */
#include "world/counters.h"

#include "native/natives.h"

#include <bit>

namespace {

// The exact floats of one counter: x, y and z of the anchor, the reach, x, y and z
// of the stand spot.
struct CounterBits {
    std::uint32_t anchor[3];
    std::uint32_t reach;
    std::uint32_t standSpot[3];
};

// Comparing bits is stricter than comparing floats: 0.0 and -0.0 are equal as floats but differ
// here.
constexpr bool hasBits(const Vec3& point, const std::uint32_t (&bits)[3]) {
    return std::bit_cast<std::uint32_t>(point.x) == bits[0] &&
           std::bit_cast<std::uint32_t>(point.y) == bits[1] &&
           std::bit_cast<std::uint32_t>(point.z) == bits[2];
}

// waitReach, standHeading and town are outside this check, so changing them does not trip the
// asserts.
constexpr bool hasBits(const CounterSpot& counter, const CounterBits& bits) {
    return hasBits(counter.anchor, bits.anchor) &&
           std::bit_cast<std::uint32_t>(counter.reach) == bits.reach &&
           hasBits(counter.standSpot, bits.standSpot);
}

// The decimals of the table are the game's floats exactly, bit for bit.
static_assert(hasBits(counterSpots[0], {{0xC399D31D, 0x444229B1, 0x42ED8625},
                                        0x4089999A,
                                        {0xC39A4CAC, 0x4441FCFE, 0x42ED676D}}),
              "counter A's floats");
static_assert(hasBits(counterSpots[1], {{0xC44B349C, 0xC49FB950, 0x422E8D50},
                                        0x40800000,
                                        {0xC44B4CCD, 0xC49FAFAE, 0x422E8D50}}),
              "counter B's floats");
static_assert(hasBits(counterSpots[2], {{0x44A1A49C, 0xC4A2D073, 0x429A14FE},
                                        0x40C00000,
                                        {0x44A1C5D3, 0xC4A2E333, 0x429A1581}}),
              "counter C's floats");
// The reach as an example: 0x40D00000 is 1.625 times 2 to the power 2, which is 6.5.
static_assert(hasBits(counterSpots[3], {{0x45253F4C, 0xC4A193E7, 0x42510000},
                                        0x40D00000,
                                        {0x452542BC, 0xC4A192A8, 0x4250FEFA}}),
              "counter D's floats");

// The limit itself counts: at counter B a distance of exactly 4.0 is within reach.
bool withinReach(const CounterSpot& counter, const Vec3& playerPos) {
    return distanceBetween(playerPos, counter.anchor) <= counter.reach;
}

} // namespace

CounterSelection initialSelection() {
    const CounterSpot& start = counterSpots[startCounter];
    return CounterSelection{start.anchor, start.standHeading};
}

bool selectCounter(CounterSelection& selection, const Vec3& playerPos) {
    return selectCounterFrom(counterSpots, selection, playerPos);
}

bool selectCounterFrom(std::span<const CounterSpot> counters, CounterSelection& selection,
                       const Vec3& playerPos) {
    bool matched = false;
    // There is no early exit, because a later row must be able to overwrite an earlier match. With
    // no match, or an empty list, the selection keeps what it held.
    for (const CounterSpot& counter : counters) {
        if (withinReach(counter, playerPos)) {
            selection.selectedStandSpot = counter.standSpot;
            selection.selectedHeading = counter.standHeading;
            matched = true;
        }
    }
    return matched;
}

bool atCounter(const Vec3& playerPos) {
    for (const CounterSpot& counter : counterSpots) {
        if (withinReach(counter, playerPos)) {
            return true;
        }
    }
    return false;
}

// Ten units from counter A's anchor this is true (15.0) while atCounter is false (4.3).
bool nearACounter(const Vec3& playerPos) {
    for (const CounterSpot& counter : counterSpots) {
        if (distanceBetween(playerPos, counter.anchor) <= counter.waitReach) {
            return true;
        }
    }
    return false;
}
