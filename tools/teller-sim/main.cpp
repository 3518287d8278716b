// teller-sim: loads the built plug-in into the simulated game and plays it.

#include "sim/sim.h"

#include <CLI/CLI.hpp>

#include <cstdio>

int main(int argc, char** argv) {
    CLI::App app{"Plays the Teller plug-in in the simulated game."};
    std::string plugin = TELLER_PLUGIN_PATH;
    int frames = 5;
    app.add_option("--plugin", plugin, "the plug-in module to load");
    app.add_option("--frames", frames, "how many frames to play")->check(CLI::Range(1, 100000));
    CLI11_PARSE(app, argc, argv);

    if (!sim::loadPlugin(plugin)) {
        return 1;
    }
    for (const sim::HookEvent& event : sim::hookEvents()) {
        std::printf("load: %s\n", event.what.c_str());
    }
    for (int i = 0; i < frames; ++i) {
        sim::runFrame();
        std::printf("frame %llu: %llu native calls\n",
                    static_cast<unsigned long long>(sim::world().frame),
                    static_cast<unsigned long long>(sim::world().callsThisFrame));
        for (const sim::TraceEntry& entry : sim::world().trace) {
            std::printf("  %s\n", sim::describeCall(entry).c_str());
        }
    }
    sim::unloadPlugin();
    std::printf("unload: script %s\n", sim::scriptRunning() ? "still running" : "stopped");
    return sim::world().faults.empty() ? 0 : 1;
}
