#pragma once
// A path as the person at the terminal can use it: under wine, a Windows path
// such as C:\users\...\Temp\teller-sim-1 is only wine's name for a Linux folder.

#include <filesystem>
#include <string>

namespace teller {

// The Linux path of the folder under wine; the path itself anywhere else.
std::string hostPath(const std::filesystem::path& path);

} // namespace teller
