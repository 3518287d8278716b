#pragma once
// What the native build's stand-ins for Windows keep for tests to read back.

#include <string>
#include <vector>

namespace sim {
// Every text the plug-in sent to OutputDebugStringA, in order. Empty in the windows
// build, where the real function sends them to a debugger.
std::vector<std::string>& debugOutput();
// The names of the process's environment variables as the plug-in sees them: the
// stand-in's natively, the system's in the windows build.
std::vector<std::string> environmentNames();
} // namespace sim
