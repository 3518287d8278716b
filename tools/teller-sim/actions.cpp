// What each verb does in the simulated game.

#include "actions.h"

#include "folder_lock.h"

#include "sim/bank_counters.h"
#include "sim/player.h"
#include "sim/sim.h"
#include "sim/world_sites.h"
#include "verb_table.h"

#include <filesystem>
#include <fstream>

namespace teller::acts {
namespace {

namespace fs = std::filesystem;
using scenario::Action;

void writeGameFile(const std::string& name, const std::string& bytes) {
    std::ofstream file(name, std::ios::binary | std::ios::trunc);
    file << bytes;
}

Vec3 positionOf(const scenario::Place& place) {
    const auto& counters = sim::bankCounters();
    switch (place.kind) {
    case scenario::Place::Kind::Counter:
        return counters[static_cast<std::size_t>(place.counter)].anchor;
    case scenario::Place::Kind::StandSpot:
        return counters[static_cast<std::size_t>(place.counter)].standSpot;
    case scenario::Place::Kind::Point:
        return Vec3{place.point.x, place.point.y, place.point.z};
    case scenario::Place::Kind::Away:
        break;
    }
    return Vec3{0.0f, 0.0f, 0.0f}; // far from every counter
}

Entity entityNearPlayer(Entity& cached, const char* model, bool isPed) {
    if (cached == 0) {
        Vec3 spot = sim::world().player.position;
        spot.x += 1.5f;
        cached = sim::addPed(sim::gameHash(model), spot, isPed);
    }
    return cached;
}

bool loadPlugin(Run& run) {
    if (!sim::loadPlugin(run.options.plugin)) {
        teller::stop(run, "the plug-in loads", "cannot load " + run.options.plugin);
        return false;
    }
    return true;
}

bool untilMet(const Action& a) {
    switch (a.condition) {
    case scenario::Condition::Arrived:
        return sim::world().visit.playerTask.activity == sim::Activity::Scenario;
    case scenario::Condition::Offered:
        return sim::offered(a.texts[0]);
    case scenario::Condition::Frame:
        return static_cast<std::int64_t>(sim::world().frame) >= a.number;
    }
    return true;
}

} // namespace

void write(Run&, const Action& a) {
    writeGameFile(a.file, a.texts[0]);
}

void remove(Run&, const Action& a) {
    std::error_code ignored;
    fs::remove(a.file, ignored);
}

void protect(Run& run, const Action& a) {
    const bool readOnly = a.word == "read-only";
    if (a.file == "folder") {
        if (!forbidNewFiles(fs::current_path(), readOnly)) {
            run.step->changes.push_back(
                "folder: read-only, yet this system still lets new files be made in it (as "
                "root without an immutable flag): a folder that forbids new files is not "
                "modelled here");
        }
        return;
    }
    const auto writeBits =
        fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    std::error_code error;
    fs::permissions(a.file, readOnly ? writeBits : fs::perms::owner_write,
                    readOnly ? fs::perm_options::remove : fs::perm_options::add, error);
    if (error) {
        fail(run, a.file + " made " + a.word, error.message());
    }
}

void ini(Run&, const Action& a) {
    std::string text = "[MISC]\r\n";
    for (const std::string& pair : a.texts) {
        text += pair + "\r\n";
    }
    writeGameFile("Banks.ini", text);
}

void start(Run& run, const Action&) {
    if (sim::pluginLoaded()) {
        return fail(run, "the plug-in not yet loaded", "it is loaded already");
    }
    loadPlugin(run);
}

void stop(Run&, const Action&) {
    sim::unloadPlugin();
}

// A new game process: the plug-in loads afresh with its process-wide state, the
// game keeps the player where and as they were, the files and the frame count.
void restart(Run& run, const Action&) {
    const sim::World& old = sim::world();
    const Vec3 position = old.player.position;
    const std::int64_t cash = old.visit.cash;
    const std::int32_t hour = old.sites.clockHour;
    const std::uint64_t frame = old.frame;
    const bool trace = old.keepWholeTrace;
    sim::resetWorld();
    sim::World& world = sim::world();
    world.player.position = position;
    world.visit.cash = cash;
    world.sites.clockHour = hour;
    world.frame = frame;
    world.keepWholeTrace = trace;
    world.traceEnabled = trace;
    run.otherPed = 0;
    run.object = 0;
    loadPlugin(run);
}

void restartScript(Run& run, const Action&) {
    if (!sim::scriptRunning()) {
        return fail(run, "a running script to restart", "no script is running");
    }
    sim::restartScript();
}

void hour(Run&, const Action& a) {
    sim::world().sites.clockHour = static_cast<std::int32_t>(a.number);
}

void cash(Run&, const Action& a) {
    sim::world().visit.cash = a.number;
}

void place(Run&, const Action& a) {
    sim::world().player.position = positionOf(a.place);
}

void walk(Run& run, const Action& a) {
    const Vec3 goal = positionOf(a.place);
    sim::World& world = sim::world();
    while (!sim::stepToward(world.player.position, goal, world.visit.walkStepPerFrame)) {
        if (!playFrame(run)) {
            return;
        }
    }
}

void target(Run& run, const Action& a) {
    if (a.word == "clerk") {
        sim::targetEntity(sim::bankCounters()[static_cast<std::size_t>(a.counter)].clerk);
    } else if (a.word == "ped") {
        sim::targetEntity(entityNearPlayer(run.otherPed, "A_M_M_RANCHER_01", true));
    } else if (a.word == "object") {
        sim::targetEntity(entityNearPlayer(run.object, "P_CHAIR02X", false));
    } else {
        sim::stopTargeting();
    }
}

void complete(Run& run, const Action& a) {
    bool any = false;
    for (const std::string& text : a.texts) {
        if (sim::completePrompt(text)) {
            any = true;
        } else {
            fail(run, "\"" + text + "\" offered, to complete it", offeredList());
        }
    }
    if (any) {
        playFrame(run); // the game reports the completions in the next frame
    }
}

void frames(Run& run, const Action& a) {
    playFrames(run, a.number);
}

void until(Run& run, const Action& a) {
    for (std::int64_t played = 0; !untilMet(a); ++played) {
        if (played == a.bound) {
            return teller::stop(run, "reached within " + std::to_string(a.bound) + " frames",
                                "not reached; stopped at frame " +
                                    std::to_string(sim::world().frame));
        }
        if (!playFrame(run)) {
            return;
        }
    }
}

void die(Run&, const Action&) {
    sim::world().visit.dead = true;
}

void revive(Run&, const Action&) {
    sim::world().visit.dead = false;
}

void vanish(Run& run, const Action& a) {
    const Vec3& anchor = sim::bankCounters()[static_cast<std::size_t>(a.counter)].anchor;
    for (const sim::SimBlip* blip : sim::liveBlips(sim::world())) {
        if (sim::gameDistance(blip->position, anchor) < 0.01f) {
            sim::vanishBlip(sim::world(), blip->handle);
            return;
        }
    }
    fail(run, "a blip on the map at that counter", "none");
}

void speech(Run&, const Action& a) {
    sim::world().visit.speechBusy = a.word == "busy" ? 1 : 0;
}

void expect(Run& run, const Action& a) {
    run.step->expectation = true;
    scenario::checkRow(a.check).act(run, a);
}

} // namespace teller::acts
