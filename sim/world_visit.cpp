// The world of a visit as the game starts it: a bank clerk at each counter.

#include "sim/bank_counters.h"
#include "sim/sim.h"

namespace sim {

VisitWorld::VisitWorld() {
    for (const BankCounter& counter : bankCounters()) {
        peds.push_back({counter.clerk, gameHash(bankClerkModel), counter.anchor,
                        counter.clerkPromptGroup, true});
    }
}

} // namespace sim
