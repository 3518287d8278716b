#pragma once
// A player who does random things between frames, as a long session would: walks
// between and around the four counters, targets clerks, townsfolk and objects,
// completes whatever the game offers, changes the hour, skips a few days, dies
// and revives, finds and spends a little cash. Seeded, so that any run can be replayed.

#include "sim/sim.h"

#include <cstdint>
#include <random>
#include <vector>

enum class PlayerAction {
    Wait,          // nothing: frames pass, the plug-in's walk goes on
    Place,         // near, at or away from a counter, or between two
    Target,        // a clerk, a townsperson or an object
    StopTargeting, //
    Complete,      // one of the prompts offered
    SetHour,       //
    Die,           //
    Revive,        //
    FindCash,      // money from outside the bank: small sums, rarely
    SpendCash,     //
    PassDays,      // a time skip: the date moves on a few days at once
    Restart,       // left to the caller, who decides what the script restarts with
};

struct RandomPlayer {
    std::mt19937_64 random;
    std::vector<Entity> bystanders; // a townsperson and an object at each counter
};

// A player with this seed, and the bystanders added to the world.
RandomPlayer makeRandomPlayer(std::uint64_t seed);
// Picks one action and carries it out, except Restart, which is only chosen, about
// once in restartEvery actions.
PlayerAction takeRandomAction(RandomPlayer& player, int restartEvery);
// The seed a run uses: TELLER_RANDOM_SEED if set, otherwise a fresh one.
std::uint64_t randomSeed();
// A count from the environment variable, or the fallback when it is not set.
long long countFromEnvironment(const char* name, long long fallback);
