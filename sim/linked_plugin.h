#pragma once
// The plug-in linked into the test program instead of loaded as a module.

#include "sim/plugin_loader.h"

namespace sim {

// Calls its DllMain attach as the loader would.
void attachLinkedPlugin(DllMainFunction dllMain);
// Calls its DllMain detach, if it is attached.
void detachLinkedPlugin();

} // namespace sim
