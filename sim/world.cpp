// What the game computes from the world: distances, walking steps, name hashes,
// positions.

#include "sim/world.h"

#include "sim/trace_names.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace sim {

// Most of these functions only read the World they are given; the three that start or end threads
// change it. Script threads and other threads draw their ids from one rising counter, so a thread
// started later is not mistaken for an ended one. Walking steps use the straight-line distance,
// height included.
float gameDistance(const Vec3& a, const Vec3& b) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    const float dz = a.z - b.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

bool stepToward(Vec3& position, const Vec3& goal, float pace) {
    const float left = gameDistance(position, goal);
    // Landing exactly on the goal prevents overshooting, and with a pace of zero or more it also
    // keeps a zero distance out of the division below.
    if (left <= pace) {
        position = goal;
        return true;
    }
    // With 10 left and a pace of 2.5 the share is 0.25, so each axis covers a quarter of its own
    // gap.
    const float share = pace / left;
    position.x += (goal.x - position.x) * share;
    position.y += (goal.y - position.y) * share;
    position.z += (goal.z - position.z) * share;
    return false;
}

// The game's hash of a name: Jenkins' one-at-a-time over the lower-cased text.
Hash gameHash(const char* name) {
    std::uint32_t hash = 0;
    for (const char* c = name; *c != '\0'; ++c) {
        // tolower is undefined for negative values other than EOF, hence the unsigned char cast
        // for bytes above 127.
        hash += static_cast<std::uint8_t>(std::tolower(static_cast<unsigned char>(*c)));
        hash += hash << 10;
        hash ^= hash >> 6;
    }
    hash += hash << 3;
    hash ^= hash >> 11;
    hash += hash << 15;
    rememberHashName(hash, name);
    return hash;
}

bool isFormerPlayerPed(const World& world, std::int32_t handle) {
    return std::ranges::find(world.player.formerPeds, handle) != world.player.formerPeds.end();
}

// The result points into the world itself, so it must not outlive the entity's record.
const Vec3* entityPositionOf(const World& world, std::int32_t entity) {
    if (entity == world.player.ped) {
        return &world.player.position;
    }
    for (const SimPed& ped : world.visit.peds) {
        if (ped.handle == entity) {
            return &ped.position;
        }
    }
    return nullptr;
}

bool threadActive(const World& world, std::int32_t thread) {
    const ThreadsWorld& threads = world.threads;
    // Zero is ruled out first because threads.script is 0 while no script runs and would match.
    return thread != 0 && (thread == threads.script || thread == ThreadsWorld::gameThread ||
                           std::ranges::find(threads.others, thread) != threads.others.end());
}

std::int32_t startScriptThread(World& world) {
    // Overwriting the id ends the previous run: after 0x101 comes 0x102, and 0x101 is no longer
    // active.
    world.threads.script = world.threads.next++;
    world.threads.removesAnyBlip = false;
    return world.threads.script;
}

void endScriptThread(World& world) {
    // The counter is left alone, so the next start still gets a fresh id.
    world.threads.script = 0;
    world.threads.removesAnyBlip = false;
}

std::int32_t startOtherThread(World& world) {
    const std::int32_t thread = world.threads.next++;
    world.threads.others.push_back(thread);
    return thread;
}

} // namespace sim
