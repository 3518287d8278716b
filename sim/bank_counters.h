#pragma once
// The bank counters as the game world has them: where each is, and the clerk who
// stands at it.

#include "sim/world.h"
#include "world/counters.h"

#include <cstdint>
#include <span>

namespace sim {

// A counter as the game world has it: the clerk stands at the anchor.
struct BankCounter {
    Vec3 anchor;                   // where the clerk stands
    float reach;                   // how near the anchor counts as at the counter
    Vec3 standSpot;                // where the player is served
    std::int32_t heading;          // the player's heading there, whole degrees
    Entity clerk;                  // the clerk's handle
    std::int32_t clerkPromptGroup; // the clerk's prompt group
    Vec3 door;                     // the bank's front door: out of reach, within the wait's reach
};
// Where each bank's front door stands from its counter's anchor: about 10 m off,
// beyond the counter's reach and within the reach of the wait until morning.
constexpr Vec3 doorFromAnchor{7.0f, 7.0f, 0.0f};
// The handle of the first counter's clerk; the others follow in counter order.
constexpr Entity firstClerk = handleOf(HandleKind::Character, 0x3001);
// The prompt group of the first counter's clerk; the others follow likewise.
constexpr std::int32_t firstClerkPromptGroup = handleOf(HandleKind::PromptGroup, 0x7101);
// Every counter of the plug-in's table (A to D, and any row added after them), in
// its order, each with a clerk.
std::span<const BankCounter> bankCounters();
// The model every bank clerk has.
constexpr const char* bankClerkModel = "S_M_M_BankClerk_01";

} // namespace sim
