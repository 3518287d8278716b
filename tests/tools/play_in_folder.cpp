/*
 * Parses a scenario and plays it with a new game folder as the working directory, then removes the
 * folder and returns the outcome. That directory belongs to the whole process, so two calls must
 * not overlap. The before hook runs ahead of the switch, the after hook ahead of the switch back.
 */
#include "play_in_folder.h"

#include "scenario.h"
#include "sim/game_folder.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

teller::Outcome playInFreshFolder(const std::string& name, const std::string& scenarioText,
                                  teller::Options options,
                                  void (*report)(const teller::Step&, void*), void* context,
                                  const FolderSteps& steps) {
    const auto parsed = scenario::parse(scenarioText);
    // A parse error marks the test as failed but does not stop it: the actions that were read are
    // still played.
    EXPECT_TRUE(parsed.errors.empty()) << scenarioText;
    const fs::path folder = sim::makeGameFolder(name);
    if (steps.before) {
        steps.before(folder);
    }
    const fs::path previous = fs::current_path();
    fs::current_path(folder);
    // Overwrites whatever plug-in path the caller set in its options.
    options.plugin = TELLER_PLUGIN_PATH;
    const teller::Outcome outcome = teller::runScenario(parsed.actions, options, report, context);
    if (steps.after) {
        steps.after(folder);
    }
    // Back out first: Windows removes no folder a process stands in.
    fs::current_path(previous);
    sim::removeGameFolder(folder);
    return outcome;
}
