#include "runner.h"

#include "file_watch.h"
#include "observe.h"
#include "sim/bank_counters.h"
#include "sim/player.h"
#include "sim/sim.h"
#include "sim/world_sites.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace teller {
namespace {

using scenario::Action;
using scenario::Check;
using scenario::Verb;

struct Run {
    const Options& options;
    Step* step = nullptr;
    std::int64_t framesPlayed = 0;
    std::size_t faultsSeen = 0;
    FileWatch saveWatch{"Banking.dat", std::nullopt};
    Entity otherPed = 0;
    Entity object = 0;
};

void fail(Run& run, std::string expected, std::string seen) {
    run.step->failures.push_back({std::move(expected), std::move(seen)});
}

void stop(Run& run, std::string expected, std::string seen) {
    fail(run, std::move(expected), std::move(seen));
    run.step->stopsTheRun = true;
}

// One frame of the game; false when the run cannot go on.
bool playFrame(Run& run) {
    if (run.framesPlayed >= run.options.maxFrames) {
        stop(run, "at most " + std::to_string(run.options.maxFrames) + " frames in all",
             "the scenario ran past its frame bound (raise it with --max-frames)");
        return false;
    }
    if (!sim::runFrame()) {
        stop(run, "a running script", "no script is running: \"start\" it first");
        return false;
    }
    ++run.framesPlayed;
    const std::uint64_t frame = sim::world().frame;
    if (run.step->firstFrame == 0) {
        run.step->firstFrame = frame;
    }
    run.step->lastFrame = frame;
    if (auto bytes = writtenSince(run.saveWatch)) {
        run.step->saves.emplace_back(frame, *bytes);
    }
    if (run.options.trace) {
        for (const sim::TraceEntry& entry : sim::world().trace) {
            run.step->trace.push_back("frame " + std::to_string(entry.frame) + ": " +
                                      sim::describeCall(entry));
        }
        sim::world().trace.clear();
    }
    return true;
}

bool playFrames(Run& run, std::int64_t count) {
    for (std::int64_t i = 0; i < count; ++i) {
        if (!playFrame(run)) {
            return false;
        }
    }
    return true;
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

// The player walks there at walking pace, one step a frame.
void walkTo(Run& run, const Vec3& goal) {
    while (
        !sim::stepToward(sim::world().player.position, goal, sim::world().visit.walkStepPerFrame)) {
        if (!playFrame(run)) {
            return;
        }
    }
}

Entity entityNearPlayer(Entity& cached, const char* model, bool isPed) {
    if (cached == 0) {
        Vec3 spot = sim::world().player.position;
        spot.x += 1.5f;
        cached = sim::addPed(sim::gameHash(model), spot, isPed);
    }
    return cached;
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

std::string offeredList() {
    std::string list;
    for (const std::string& text : sim::offeredTexts()) {
        list += (list.empty() ? "\"" : ", \"") + text + "\"";
    }
    return list.empty() ? "nothing offered (the game offers prompts in the frames it plays: "
                          "\"frames 1\" after targeting or moving)"
                        : "offered: " + list;
}

void writeGameFile(const std::string& name, const std::string& bytes) {
    std::ofstream file(name, std::ios::binary | std::ios::trunc);
    file << bytes;
}

// A new game process: the plug-in loads afresh with its process-wide state, the
// game keeps the player where and as they were, and the files stay.
void restartGame(Run& run) {
    const sim::World& old = sim::world();
    const Vec3 position = old.player.position;
    const std::int64_t cash = old.visit.cash;
    const std::int32_t hour = old.sites.clockHour;
    const bool trace = old.keepWholeTrace;
    sim::resetWorld();
    sim::World& world = sim::world();
    world.player.position = position;
    world.visit.cash = cash;
    world.sites.clockHour = hour;
    world.keepWholeTrace = trace;
    world.traceEnabled = trace;
    run.otherPed = 0;
    run.object = 0;
    if (!sim::loadPlugin(run.options.plugin)) {
        stop(run, "the plug-in loads", "cannot load " + run.options.plugin);
    }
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

void until(Run& run, const Action& a) {
    for (std::int64_t played = 0; !untilMet(a); ++played) {
        if (played == a.bound) {
            stop(run, "reached within " + std::to_string(a.bound) + " frames",
                 "not reached; stopped at frame " + std::to_string(sim::world().frame));
            return;
        }
        if (!playFrame(run)) {
            return;
        }
    }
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

std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        out += c == '\n' ? std::string("\\n") : c == '\r' ? std::string("\\r") : std::string(1, c);
    }
    return out + "\"";
}

std::string shownBalanceInFile() {
    const auto bytes = readWholeFile("Banking.dat");
    if (!bytes) {
        return "no Banking.dat";
    }
    const std::string text = *bytes;
    const auto start = text.find_first_not_of(" \t\r\n");
    std::size_t end = start == std::string::npos ? 0 : start;
    if (end < text.size() && text[end] == '-') {
        ++end;
    }
    while (end < text.size() && text[end] >= '0' && text[end] <= '9') {
        ++end;
    }
    const std::string number = start == std::string::npos ? "" : text.substr(start, end - start);
    if (number.empty() || number == "-" || number.size() > 11) {
        return "Banking.dat holds " + quoted(text);
    }
    return money(std::stoll(number));
}

void expectOffered(Run& run, const Action& a, bool wanted) {
    for (const std::string& text : a.texts) {
        if (sim::offered(text) != wanted) {
            fail(run, (wanted ? "\"" : "not \"") + text + "\" offered", offeredList());
        }
    }
}

void expectMenu(Run& run, const Action& a) {
    auto seen = sim::offeredTexts();
    auto wanted = a.texts;
    std::sort(seen.begin(), seen.end());
    std::sort(wanted.begin(), wanted.end());
    if (seen != wanted) {
        std::string list;
        for (const std::string& text : a.texts) {
            list += (list.empty() ? "\"" : ", \"") + text + "\"";
        }
        fail(run, list.empty() ? "nothing offered" : "exactly " + list + " offered", offeredList());
    }
}

void expectEqual(Run& run, const std::string& expected, const std::string& seen) {
    if (expected != seen) {
        fail(run, expected, seen);
    }
}

void expect(Run& run, const Action& a) {
    run.step->expectation = true;
    sim::World& world = sim::world();
    switch (a.check) {
    case Check::Offered:
        return expectOffered(run, a, true);
    case Check::NotOffered:
        return expectOffered(run, a, false);
    case Check::Menu:
        return expectMenu(run, a);
    case Check::Hud: {
        const std::string shown = shownHud();
        return expectEqual(run, a.none ? "HUD: nothing" : "HUD: " + a.texts[0],
                           shown.empty() ? "HUD: nothing" : "HUD: " + shown);
    }
    case Check::Cash:
        return expectEqual(run, "cash " + money(a.number), "cash " + money(world.visit.cash));
    case Check::Balance:
        return expectEqual(run, "balance " + money(a.number), "balance " + shownBalanceInFile());
    case Check::File: {
        const auto bytes = readWholeFile("Banking.dat");
        return expectEqual(run, a.none ? "no Banking.dat" : "Banking.dat " + quoted(a.texts[0]),
                           bytes ? "Banking.dat " + quoted(*bytes) : "no Banking.dat");
    }
    case Check::Doors:
        return expectEqual(run, "doors " + a.word, "doors " + doorSummary());
    case Check::Blips: {
        const int live = static_cast<int>(sim::liveBlips(world).size());
        const bool daytime = blipsDaytimeOnly();
        std::string seen = std::to_string(live) + " blips";
        std::string wanted = std::to_string(a.number) + " blips";
        if (!a.word.empty()) {
            seen += daytime ? " daytime-only" : " not daytime-only";
            wanted += " " + a.word;
        }
        return expectEqual(run, wanted, seen);
    }
    case Check::Said:
        return expectEqual(run, quoted(a.texts[0]) + " said " + std::to_string(a.number) + " times",
                           quoted(a.texts[0]) + " said " + std::to_string(spokenCount(a.texts[0])) +
                               " times");
    case Check::Task:
        return expectEqual(run, "task " + a.word, "task " + taskName());
    case Check::Frame:
        return expectEqual(run, "frame " + std::to_string(a.number),
                           "frame " + std::to_string(world.frame));
    }
}

void perform(Run& run, const Action& a) {
    sim::World& world = sim::world();
    switch (a.verb) {
    case Verb::Write:
        return writeGameFile(a.file, a.texts[0]);
    case Verb::Remove: {
        std::error_code ignored;
        std::filesystem::remove(a.file, ignored);
        return;
    }
    case Verb::Ini: {
        std::string text = "[MISC]\r\n";
        for (const std::string& pair : a.texts) {
            text += pair + "\r\n";
        }
        return writeGameFile("Banks.ini", text);
    }
    case Verb::Start:
        if (sim::pluginLoaded()) {
            return fail(run, "the plug-in not yet loaded", "it is loaded already");
        }
        if (!sim::loadPlugin(run.options.plugin)) {
            stop(run, "the plug-in loads", "cannot load " + run.options.plugin);
        }
        return;
    case Verb::Stop:
        return sim::unloadPlugin();
    case Verb::Restart:
        return restartGame(run);
    case Verb::RestartScript:
        if (!sim::scriptRunning()) {
            return fail(run, "a running script to restart", "no script is running");
        }
        return sim::restartScript();
    case Verb::Hour:
        world.sites.clockHour = static_cast<std::int32_t>(a.number);
        return;
    case Verb::Cash:
        world.visit.cash = a.number;
        return;
    case Verb::Place:
        world.player.position = positionOf(a.place);
        return;
    case Verb::Walk:
        return walkTo(run, positionOf(a.place));
    case Verb::Target:
        return target(run, a);
    case Verb::Complete:
        if (!sim::completePrompt(a.texts[0])) {
            return fail(run, "\"" + a.texts[0] + "\" offered, to complete it", offeredList());
        }
        playFrame(run); // the game reports the completion in the next frame
        return;
    case Verb::Frames:
        playFrames(run, a.number);
        return;
    case Verb::Until:
        return until(run, a);
    case Verb::Die:
    case Verb::Revive:
        world.visit.dead = a.verb == Verb::Die;
        return;
    case Verb::Vanish:
        return vanish(run, a);
    case Verb::Speech:
        world.visit.speechBusy = a.word == "busy" ? 1 : 0;
        return;
    case Verb::Expect:
        return expect(run, a);
    }
}

// Anything the plug-in did that the real game would not accept fails the step.
void collectFaults(Run& run) {
    const auto& faults = sim::world().faults;
    if (faults.size() < run.faultsSeen) {
        run.faultsSeen = 0; // the world was made anew
    }
    for (std::size_t i = run.faultsSeen; i < faults.size(); ++i) {
        fail(run, "calls the game accepts", faults[i]);
    }
    run.faultsSeen = faults.size();
}

} // namespace

Outcome runScenario(const std::vector<Action>& actions, const Options& options,
                    void (*report)(const Step&, void*), void* context) {
    Run run{options};
    sim::resetWorld();
    sim::world().traceEnabled = options.trace;
    sim::world().keepWholeTrace = options.trace;
    run.saveWatch.last = identityOf("Banking.dat");
    Outcome outcome;
    for (const Action& action : actions) {
        Step step;
        step.action = &action;
        run.step = &step;
        const Snapshot before = capture();
        perform(run, action);
        collectFaults(run);
        if (action.verb != Verb::Write && action.verb != Verb::Expect) {
            step.changes = changes(before, capture());
        }
        if (action.verb == Verb::Write || action.verb == Verb::Remove) {
            run.saveWatch.last = identityOf("Banking.dat"); // the scenario's own write
        }
        outcome.failed += static_cast<int>(step.failures.size());
        outcome.passed += step.expectation && step.failures.empty() ? 1 : 0;
        report(step, context);
        if (step.stopsTheRun) {
            break;
        }
    }
    sim::resetWorld();
    return outcome;
}

} // namespace teller
