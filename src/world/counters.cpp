#include "world/counters.h"

#include "native/natives.h"

namespace {

bool withinReach(const CounterSpot& counter, const Vec3& playerPos) {
    return distanceBetween(playerPos, counter.anchor) <= counter.reach;
}

} // namespace

const CounterSpot counterSpots[counterCount] = {
    // A: -307.64932, 776.6514, 118.762; reach 4.3
    {pointFromBits(0xC399D31D, 0x444229B1, 0x42ED8625), floatFromBits(0x4089999A),
     pointFromBits(0xC39A4CAC, 0x4441FCFE, 0x42ED676D), 198},
    // B: -812.822, -1277.791, 43.638; reach 4.0
    {pointFromBits(0xC44B349C, 0xC49FB950, 0x422E8D50), floatFromBits(0x40800000),
     pointFromBits(0xC44B4CCD, 0xC49FAFAE, 0x422E8D50), 1},
    // C: 1293.144, -1302.514, 77.041; reach 6.0
    {pointFromBits(0x44A1A49C, 0xC4A2D073, 0x429A14FE), floatFromBits(0x40C00000),
     pointFromBits(0x44A1C5D3, 0xC4A2E333, 0x429A1581), 143},
    // D: 2643.956, -1292.622, 52.25; reach 6.5
    {pointFromBits(0x45253F4C, 0xC4A193E7, 0x42510000), floatFromBits(0x40D00000),
     pointFromBits(0x452542BC, 0xC4A192A8, 0x4250FEFA), 199},
};

CounterSelection initialSelection() {
    const CounterSpot& last = counterSpots[counterCount - 1];
    return CounterSelection{last.anchor, last.standHeading};
}

void selectCounter(CounterSelection& selection, const Vec3& playerPos) {
    selectCounterFrom(counterSpots, selection, playerPos);
}

void selectCounterFrom(std::span<const CounterSpot> counters, CounterSelection& selection,
                       const Vec3& playerPos) {
    for (const CounterSpot& counter : counters) {
        if (withinReach(counter, playerPos)) {
            selection.selectedStandSpot = counter.standSpot;
            selection.selectedHeading = counter.standHeading;
        }
    }
}

bool atCounter(const Vec3& playerPos) {
    for (const CounterSpot& counter : counterSpots) {
        if (withinReach(counter, playerPos)) {
            return true;
        }
    }
    return false;
}
