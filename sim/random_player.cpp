/*
 * Plays a simulated session by making one random choice per call and carrying it out on the shared
 * world. A restart is rolled for first; otherwise an action is drawn by weight and turned into
 * calls on the simulation. All choices draw from the player's one generator, so adding, dropping
 * or reordering a draw changes everything that follows for the same seed. Creating a player also
 * changes the world: it adds the bystanders whose handles later targeting picks from.
 */
#include "sim/random_player.h"

#include "sim/bank_counters.h"
#include "sim/player.h"
#include "sim/world.h"

#include <array>
#include <cmath>
#include <cstdlib>

namespace {

constexpr std::int64_t largestFind = 20000;  // $200 in cents
constexpr std::int64_t richEnough = 1000000; // no more finds above $10,000 on hand
constexpr int longestSkipDays = 14;          // a time skip moves the date 1 to 14 days

// Gives 0 to bound - 1. The bound must be at least 1, as the distribution needs a range that is
// not empty; callers picking from a list check for an empty one first. The standard does not fix
// how distributions use the generator, so another standard library may turn the same seed into
// other choices.
int below(RandomPlayer& player, int bound) {
    return std::uniform_int_distribution<int>(0, bound - 1)(player.random);
}

float between(RandomPlayer& player, float low, float high) {
    return std::uniform_real_distribution<float>(low, high)(player.random);
}

int anyCounter(RandomPlayer& player) {
    return below(player, counterCount);
}

Vec3 anchorOf(int counter) {
    return sim::positionOf(sim::counterPlace(counter));
}

// Moves in the horizontal plane only, with the angle in radians; the height stays that of the
// starting point.
Vec3 offset(const Vec3& from, float distance, float angle) {
    return Vec3{from.x + distance * std::cos(angle), from.y + distance * std::sin(angle), from.z};
}

Vec3 along(const Vec3& from, const Vec3& to, float t) {
    return Vec3{from.x + t * (to.x - from.x), from.y + t * (to.y - from.y),
                from.z + t * (to.z - from.z)};
}

sim::Place somewhere(RandomPlayer& player) {
    const int counter = anyCounter(player);
    const Vec3 anchor = anchorOf(counter);
    // Drawn before the switch, so the cases that ignore the angle use up a draw too.
    const float angle = between(player, 0.0f, 6.2831853f);
    // Of eight equal rolls, three give a counter itself, two (4 and 7, the default) a far point,
    // and one each a near point, a standing spot and a point between counters.
    switch (below(player, 8)) {
    case 0: // inside a counter's reach, or just outside it
        return sim::pointPlace(offset(anchor, between(player, 0.0f, 7.5f), angle));
    case 1:
        return sim::standSpotPlace(counter);
    case 2:
    case 5:
    case 6:
        return sim::counterPlace(counter);
    case 3: { // on the road between two counters
        // This may be the same counter again, in which case the point is simply its anchor.
        const Vec3 other = anchorOf(anyCounter(player));
        return sim::pointPlace(along(anchor, other, between(player, 0.0f, 1.0f)));
    }
    default: // far from any bank
        return sim::pointPlace(offset(anchor, between(player, 20.0f, 2000.0f), angle));
    }
}

void targetSomeone(RandomPlayer& player) {
    // Half the rolls go to a clerk, and all of them do when there are no bystanders, which also
    // keeps the bound below from being 0.
    if (below(player, 2) == 0 || player.bystanders.empty()) {
        sim::targetClerk(anyCounter(player));
        return;
    }
    const int pick = below(player, static_cast<int>(player.bystanders.size()));
    sim::targetEntity(player.bystanders[static_cast<std::size_t>(pick)]);
}

void completeSomething(RandomPlayer& player) {
    // With nothing on offer the action passes without effect, yet the caller is still told
    // Complete.
    const std::vector<sim::OfferedPrompt> offered = sim::offeredPrompts();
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
// These add up to 2300, which leaves 7700 in 10000 for Wait. The sum must not exceed 10000, or the
// last entries lose part of their share.
constexpr std::array<Weight, 10> weights{{
    {PlayerAction::Place, 150},
    {PlayerAction::Target, 300},
    {PlayerAction::StopTargeting, 100},
    {PlayerAction::Complete, 1500},
    {PlayerAction::SetHour, 50},
    {PlayerAction::Die, 15},
    {PlayerAction::Revive, 100},
    {PlayerAction::FindCash, 60},
    {PlayerAction::SpendCash, 20},
    {PlayerAction::PassDays, 5},
}};

// Walks the table, taking each weight off the roll until it falls inside one. A roll of 460 passes
// Place (310 left) and Target (10 left), then is below 100 and gives StopTargeting.
PlayerAction pickAction(RandomPlayer& player) {
    int roll = below(player, 10000);
    for (const Weight& w : weights) {
        if (roll < w.weight) {
            return w.action;
        }
        roll -= w.weight;
    }
    return PlayerAction::Wait;
}

void carryOut(RandomPlayer& player, PlayerAction action) {
    const std::int64_t cash = sim::world().visit.cash;
    switch (action) {
    case PlayerAction::Place:
        sim::placePlayer(somewhere(player));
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
        sim::setHour(below(player, 24));
        break;
    case PlayerAction::Die:
        sim::setDead(true);
        break;
    case PlayerAction::Revive:
        sim::setDead(false);
        break;
    case PlayerAction::FindCash:
        // The limit is tested before the find, so cash can end up to one find above it: 999999 may
        // become 1019999.
        if (cash < richEnough) {
            sim::setCash(
                cash + std::uniform_int_distribution<std::int64_t>(1, largestFind)(player.random));
        }
        break;
    case PlayerAction::SpendCash:
        // Spends from nothing to everything, so cash never drops below 0 here; it must not be
        // negative beforehand, or the range would be invalid.
        sim::setCash(cash - std::uniform_int_distribution<std::int64_t>(0, cash)(player.random));
        break;
    case PlayerAction::PassDays:
        // The roll is 0 to 13 and the loop includes 0, so a roll of 0 turns the date once and 13
        // turns it 14 times.
        for (int day = below(player, longestSkipDays); day >= 0; --day) {
            sim::turnDate(sim::world());
        }
        break;
    // Restart has no weight, so pickAction never returns it; takeRandomAction reports it without
    // coming here.
    case PlayerAction::Wait:
    case PlayerAction::Restart:
        break;
    }
}

} // namespace

RandomPlayer makeRandomPlayer(std::uint64_t seed) {
    RandomPlayer player{std::mt19937_64(seed), {}};
    const Hash townsperson = sim::gameHash("A_M_M_ValTownfolk_01");
    const Hash chair = sim::gameHash("p_chair05x");
    for (int counter = 0; counter < counterCount; ++counter) {
        const Vec3 anchor = anchorOf(counter);
        player.bystanders.push_back(sim::addPed(townsperson, offset(anchor, 1.5f, 1.0f)));
        player.bystanders.push_back(
            sim::addPed(chair, offset(anchor, 2.5f, 2.0f), /*isPed=*/false));
    }
    return player;
}

PlayerAction takeRandomAction(RandomPlayer& player, int restartEvery) {
    // Zero or less turns restarts off and skips the draw, so the same seed then gives a different
    // run than with restarts on. A value of 1 restarts on every call.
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
        // Base 0 accepts decimal, 0x for hex and a leading 0 for octal. Text without a number
        // gives seed 0.
        return std::strtoull(text, nullptr, 0);
    }
    return (std::uint64_t{std::random_device{}()} << 32) | std::random_device{}();
}

// Unset and empty both give the fallback, but text that does not start with a number gives 0.
long long countFromEnvironment(const char* name, long long fallback) {
    const char* text = std::getenv(name);
    return text != nullptr && *text != '\0' ? std::atoll(text) : fallback;
}
