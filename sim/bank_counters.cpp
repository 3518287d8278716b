// The counters of the simulated world, and their clerks: the plug-in's own table,
// however many counters it has.

#include "sim/bank_counters.h"

#include <vector>

namespace sim {

std::span<const BankCounter> bankCounters() {
    static const std::vector<BankCounter> counters = [] {
        std::vector<BankCounter> made;
        for (int i = 0; i < counterCount; ++i) {
            const CounterSpot& spot = counterSpots[i];
            const Vec3 door{spot.anchor.x + doorFromAnchor.x, spot.anchor.y + doorFromAnchor.y,
                            spot.anchor.z + doorFromAnchor.z};
            made.push_back({spot.anchor, spot.reach, spot.standSpot, spot.standHeading,
                            firstClerk + i, firstClerkPromptGroup + i, door});
        }
        return made;
    }();
    return counters;
}

} // namespace sim
