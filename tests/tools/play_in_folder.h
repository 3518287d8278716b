#pragma once
// Plays a scenario as teller-sim would, in a fresh game folder of its own that is
// removed afterwards: what the tool tests share.

#include "runner.h"

#include <filesystem>
#include <functional>
#include <string>

// What to do in the folder before the scenario plays, and after it, while the
// folder is still there (reading a file it wrote, say).
struct FolderSteps {
    std::function<void(const std::filesystem::path&)> before;
    std::function<void(const std::filesystem::path&)> after;
};

// Parses and plays the scenario in a folder named after `name`, with the plug-in
// the tests built, each step handed to `report`.
teller::Outcome playInFreshFolder(const std::string& name, const std::string& scenarioText,
                                  teller::Options options,
                                  void (*report)(const teller::Step&, void*), void* context,
                                  const FolderSteps& steps = {});
