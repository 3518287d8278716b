#pragma once
// The game's working folder, where Banks.ini and Banking.dat are: a fresh one for
// each test, tool run or benchmark, so that no two runs, side by side or on the
// same machine, ever share a file.

#include <filesystem>
#include <optional>
#include <string>

namespace sim {

// A new, empty folder in the system's temporary folder, named "teller-<name>-"
// and a number no other folder there has. Characters a file name cannot hold
// become '-'.
std::filesystem::path makeGameFolder(const std::string& name);
// Removes the folder and all it holds, even files or folders made read-only.
void removeGameFolder(const std::filesystem::path& folder);
// All the bytes of a file, as they are on disk; nullopt if it cannot be opened.
std::optional<std::string> readWholeFile(const std::filesystem::path& path);

} // namespace sim
