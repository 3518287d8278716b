#pragma once
// The bank counters as the game world has them: where each is, and the clerk who
// stands at it.

#include "sim/world.h"

#include <array>
#include <cstdint>

namespace sim {

// A counter as the game world has it: the clerk stands at the anchor.
struct BankCounter {
    Vec3 anchor;
    float reach; // how near the anchor counts as at the counter
    Vec3 standSpot;
    std::int32_t heading;
    Entity clerk;
    std::int32_t clerkPromptGroup;
};
// Counters A to D, in this order.
const std::array<BankCounter, 4>& bankCounters();
// The model every bank clerk has.
constexpr const char* bankClerkModel = "S_M_M_BankClerk_01";

} // namespace sim
