// teller-soak: a long session with the plug-in module loaded as the game loads
// it. A random player plays FRAMES frames; the module is unloaded and loaded
// again RELOADS times along the way, and the script restarts now and then, every
// other time for a new game session whose prompts take over the script's
// handles. Resident memory and the game objects the plug-in holds are printed at
// checkpoints, so that a leak shows as a rising column. It measures; it asserts
// only that the game was not misused and holds, at the end, sixteen of Teller's
// prompts and four of its blips.
//
// Usage: teller-soak [FRAMES [RELOADS [SEED]]]

#include "sim/game_folder.h"
#include "sim/holdings.h"
#include "sim/random_player.h"
#include "sim/sim.h"
#include "ui/prompt_table.h"
#include "world/counters.h"

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#ifdef _WIN32
#include <windows.h>
// windows.h first: psapi.h needs its types.
#include <psapi.h>
#else
#include <fstream>
#include <unistd.h>
#endif

namespace {

constexpr int checkpoints = 10;
constexpr int restartEvery = 5000;

// Resident memory of this process in KiB, and its private bytes where the
// system counts them apart (0 elsewhere).
struct Memory {
    std::uint64_t residentKib = 0;
    std::uint64_t privateKib = 0;
};

Memory processMemory() {
    Memory memory;
#ifdef _WIN32
    PROCESS_MEMORY_COUNTERS counters{};
    if (GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters)) {
        memory.residentKib = counters.WorkingSetSize / 1024;
        memory.privateKib = counters.PagefileUsage / 1024; // the private bytes
    }
#else
    std::ifstream statm("/proc/self/statm");
    std::uint64_t sizePages = 0;
    std::uint64_t residentPages = 0;
    statm >> sizePages >> residentPages;
    memory.residentKib = residentPages * static_cast<std::uint64_t>(sysconf(_SC_PAGESIZE)) / 1024;
#endif
    return memory;
}

void printHeader() {
    std::printf("%10s %8s %12s %12s %6s %8s %8s %9s %9s %9s %8s\n", "frame", "reloads",
                "resident KiB", "private KiB", "blips", "prompts", "Teller's", "open task",
                "held task", "strings", "sim blip");
    std::printf("%10s %8s %12s %12s %6s %8s %8s %9s %9s %9s %8s\n", "", "", "", "", "live", "made",
                "prompts", "lists", "lists", "max/frame", "records");
}

// The plug-in's holdings, and the simulated game's own blip records beside them.
void printCheckpoint(long long frame, long long reloads, std::size_t maxStrings) {
    const sim::Holdings held = sim::holdings();
    const Memory memory = processMemory();
    std::printf("%10lld %8lld %12" PRIu64 " %12" PRIu64 " %6zu %8zu %8zu %9zu %9zu %9zu %8zu\n",
                frame, reloads, memory.residentKib, memory.privateKib, held.liveBlips,
                held.promptsMade, held.promptsHeld, held.openTaskLists, held.heldTaskLists,
                maxStrings, sim::world().sites.blips.size());
    std::fflush(stdout);
}

// The simulated game's own history (removed blips, door changes, speech) grows with every frame and
// is no part of what the plug-in holds: it is dropped, so that the memory column shows the
// plug-in's share.
void trimGameRecords() {
    sim::forgetFinishedRecords(sim::world());
}

bool loadModule() {
    if (!sim::loadPlugin(TELLER_PLUGIN_PATH)) {
        std::fprintf(stderr, "teller-soak: cannot load %s\n", TELLER_PLUGIN_PATH);
        return false;
    }
    return true;
}

// However often the script started, the game holds one run's prompts and blips.
bool holdsWhatTellerMade() {
    const sim::Holdings held = sim::holdings();
    const std::size_t prompts = held.promptsHeld;
    const std::size_t blips = held.liveBlips;
    std::printf("teller-soak: the game holds %zu of Teller's prompts and %zu blips\n", prompts,
                blips);
    if (prompts != std::size_t{promptCount} || blips > std::size_t{counterCount}) {
        std::fprintf(stderr, "teller-soak: expected %d prompts and at most %d blips\n", promptCount,
                     counterCount);
        return false;
    }
    return true;
}

// Plays the session in the working folder; false if the module would not load or
// the game was misused.
bool playSession(long long frames, long long reloads, std::uint64_t seed) {
    sim::resetWorld();
    sim::world().traceEnabled = false;
    RandomPlayer player = makeRandomPlayer(seed);
    if (!loadModule()) {
        return false;
    }
    printHeader();
    const long long reloadEvery = reloads > 0 ? frames / (reloads + 1) : frames + 1;
    const long long checkpointEvery = frames / checkpoints > 0 ? frames / checkpoints : 1;
    long long reloadsDone = 0;
    long long restarts = 0;
    std::size_t maxStrings = 0;
    for (long long frame = 1; frame <= frames; ++frame) {
        if (takeRandomAction(player, restartEvery) == PlayerAction::Restart) {
            if (restarts++ % 2 == 0) {
                sim::restartScript();
            } else {
                sim::startNewGameSession(sim::SessionPrompts::HandedToTheGame);
            }
        }
        sim::runFrame();
        maxStrings = std::max(maxStrings, sim::holdings().gameStrings);
        trimGameRecords();
        if (frame % reloadEvery == 0 && reloadsDone < reloads) {
            sim::unloadPlugin();
            if (!loadModule()) {
                return false;
            }
            ++reloadsDone;
        }
        if (frame % checkpointEvery == 0 || frame == 1) {
            printCheckpoint(frame, reloadsDone, maxStrings);
            maxStrings = 0;
        }
    }
    for (const sim::RaisedFault& fault : sim::world().faults) {
        std::fprintf(stderr, "teller-soak: the game was misused in frame %llu: %s\n",
                     static_cast<unsigned long long>(fault.frame), sim::faultText(fault).c_str());
    }
    return sim::world().faults.empty() && holdsWhatTellerMade();
}

} // namespace

int main(int argc, char** argv) {
    const long long frames = argc > 1 ? std::atoll(argv[1]) : 1000000;
    const long long reloads = argc > 2 ? std::atoll(argv[2]) : 100;
    const std::uint64_t seed = argc > 3 ? std::strtoull(argv[3], nullptr, 0) : randomSeed();
    const std::filesystem::path workDir = sim::makeGameFolder("soak");
    const std::filesystem::path previousDir = std::filesystem::current_path();
    std::filesystem::current_path(workDir);

    std::printf("teller-soak: %lld frames, %lld hot reloads, seed %" PRIu64 "\n", frames, reloads,
                seed);
    const bool clean = playSession(frames, reloads, seed);
    sim::resetWorld();
    std::filesystem::current_path(previousDir);
    sim::removeGameFolder(workDir);
    return clean ? 0 : 1;
}
