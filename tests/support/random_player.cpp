/*
 * Plays the simulated game at random, one action for each call of takeRandomAction. An action is
 * drawn by weight and carried out directly on the simulated world, except a restart, which is only
 * returned for the caller to act on. The actions draw from the player's own generator, so a seed
 * repeats a run only while the number and order of draws stay the same. makeRandomPlayer comes
 * first, because it adds the bystanders that can be targeted.
 */
#include "support/random_player.h"

#include "sim/visit.h"

#include <array>
#include <cmath>
#include <cstdlib>

namespace {

constexpr std::int64_t largestFind = 20000;  // $200 in cents
constexpr std::int64_t richEnough = 1000000; // no more finds above $10,000 on hand

// Gives 0 to bound - 1. The bound must be at least 1, so callers rule out empty lists first.
int below(RandomPlayer& player, int bound) {
    return std::uniform_int_distribution<int>(0, bound - 1)(player.random);
}

float between(RandomPlayer& player, float low, float high) {
    return std::uniform_real_distribution<float>(low, high)(player.random);
}

const sim::BankCounter& anyCounter(RandomPlayer& player) {
    return sim::bankCounters()[static_cast<std::size_t>(
        below(player, static_cast<int>(sim::bankCounters().size())))];
}

// The angle is in radians and the height stays: angle 0 moves the point along x only.
Vec3 offset(const Vec3& from, float distance, float angle) {
    return Vec3{from.x + distance * std::cos(angle), from.y + distance * std::sin(angle), from.z};
}

Vec3 somewhere(RandomPlayer& player) {
    const sim::BankCounter& counter = anyCounter(player);
    // Drawn in a statement of its own, since C++ does not fix the order in which a call's
    // arguments are evaluated. It is drawn even for places that do not use it.
    const float angle = between(player, 0.0f, 6.2831853f);
    // Of eight equal rolls, three give the anchor itself and two (4 and 7) a far place; the other
    // three places get one each.
    switch (below(player, 8)) {
    case 0: // inside a counter's reach, or just outside it
        return offset(counter.anchor, between(player, 0.0f, 7.5f), angle);
    case 1:
        return counter.standSpot;
    case 2:
    case 5:
    case 6:
        return counter.anchor;
    case 3: { // on the road between two counters
        const sim::BankCounter& other = anyCounter(player);
        // 0 is the first counter and 1 the other. Both may be the same counter, which gives its
        // own anchor.
        const float t = between(player, 0.0f, 1.0f);
        return Vec3{counter.anchor.x + t * (other.anchor.x - counter.anchor.x),
                    counter.anchor.y + t * (other.anchor.y - counter.anchor.y),
                    counter.anchor.z + t * (other.anchor.z - counter.anchor.z)};
    }
    default: // far from any bank
        return offset(counter.anchor, between(player, 20.0f, 2000.0f), angle);
    }
}

void targetSomeone(RandomPlayer& player) {
    // Half the picks go to a clerk, and all of them when there are no bystanders.
    if (below(player, 2) == 0 || player.bystanders.empty()) {
        sim::targetEntity(anyCounter(player).clerk);
        return;
    }
    const int pick = below(player, static_cast<int>(player.bystanders.size()));
    sim::targetEntity(player.bystanders[static_cast<std::size_t>(pick)]);
}

void completeSomething(RandomPlayer& player) {
    const std::vector<sim::OfferedPrompt> offered = sim::offeredPrompts();
    // With nothing offered the action passes without effect, but still counts as Complete for the
    // caller.
    if (!offered.empty()) {
        const int pick = below(player, static_cast<int>(offered.size()));
        sim::completePrompt(offered[static_cast<std::size_t>(pick)].text);
    }
}

// Weights out of 10000; the rest of the range is Wait.
struct Weight {
    PlayerAction action;
    int weight;
};
// These add up to 2295, which leaves 7705 rolls in 10000 for Wait. A sum above 10000 would put the
// last entries partly or wholly out of reach.
constexpr std::array<Weight, 9> weights{{
    {PlayerAction::Place, 150},
    {PlayerAction::Target, 300},
    {PlayerAction::StopTargeting, 100},
    {PlayerAction::Complete, 1500},
    {PlayerAction::SetHour, 50},
    {PlayerAction::Die, 15},
    {PlayerAction::Revive, 100},
    {PlayerAction::FindCash, 60},
    {PlayerAction::SpendCash, 20},
}};

PlayerAction pickAction(RandomPlayer& player) {
    int roll = below(player, 10000);
    for (const Weight& w : weights) {
        if (roll < w.weight) {
            return w.action;
        }
        // A roll of 500 loses 150 for Place and 300 for Target; the 50 left is below 100, so it
        // picks StopTargeting.
        roll -= w.weight;
    }
    return PlayerAction::Wait;
}

void carryOut(RandomPlayer& player, PlayerAction action) {
    sim::VisitWorld& visit = sim::world().visit;
    switch (action) {
    case PlayerAction::Place:
        sim::world().player.position = somewhere(player);
        break;
    case PlayerAction::Target:
        targetSomeone(player);
        break;
    case PlayerAction::StopTargeting:
        sim::stopTargeting();
        break;
    case PlayerAction::Complete:
        completeSomething(player);
        break;
    case PlayerAction::SetHour:
        sim::world().sites.clockHour = below(player, 24);
        break;
    case PlayerAction::Die:
        visit.dead = true;
        break;
    case PlayerAction::Revive:
        visit.dead = false;
        break;
    case PlayerAction::FindCash:
        // The limit is checked before the find is added, so cash can still end up to 19999 cents
        // above it.
        if (visit.cash < richEnough) {
            visit.cash +=
                std::uniform_int_distribution<std::int64_t>(1, largestFind)(player.random);
        }
        break;
    case PlayerAction::SpendCash:
        // Spending at most the cash on hand cannot take it below zero. The cash must not be
        // negative beforehand, as the range would then be invalid.
        visit.cash -= std::uniform_int_distribution<std::int64_t>(0, visit.cash)(player.random);
        break;
    case PlayerAction::Wait:
    // Neither changes anything here. Restart is not among the weights, and takeRandomAction
    // returns it before this switch is reached.
    case PlayerAction::Restart:
        break;
    }
}

} // namespace

RandomPlayer makeRandomPlayer(std::uint64_t seed) {
    RandomPlayer player{std::mt19937_64(seed), {}};
    const Hash townsperson = sim::gameHash("A_M_M_ValTownfolk_01");
    const Hash chair = sim::gameHash("p_chair05x");
    // Each counter gets a person and a chair nearby, so that targeting also meets things that are
    // not clerks.
    for (const sim::BankCounter& counter : sim::bankCounters()) {
        player.bystanders.push_back(sim::addPed(townsperson, offset(counter.anchor, 1.5f, 1.0f)));
        player.bystanders.push_back(
            sim::addPed(chair, offset(counter.anchor, 2.5f, 2.0f), /*isPed=*/false));
    }
    return player;
}

PlayerAction takeRandomAction(RandomPlayer& player, int restartEvery) {
    // The chance is 1 in restartEvery; 0 or less turns restarts off. The extra draw is then
    // skipped too, so the same seed plays a different run.
    if (restartEvery > 0 && below(player, restartEvery) == 0) {
        return PlayerAction::Restart;
    }
    const PlayerAction action = pickAction(player);
    carryOut(player, action);
    return action;
}

std::uint64_t randomSeed() {
    const char* text = std::getenv("TELLER_RANDOM_SEED");
    if (text != nullptr && *text != '\0') {
        // Base 0 accepts decimal, 0x for hexadecimal and a leading 0 for octal. Text that is no
        // number gives seed 0.
        return std::strtoull(text, nullptr, 0);
    }
    // Two 32-bit values fill the upper and lower halves of the seed.
    return (std::uint64_t{std::random_device{}()} << 32) | std::random_device{}();
}

long long countFromEnvironment(const char* name, long long fallback) {
    const char* text = std::getenv(name);
    // The fallback is for an unset or empty variable only; text that is no number counts as 0.
    return text != nullptr && *text != '\0' ? std::atoll(text) : fallback;
}
