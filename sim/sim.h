#pragma once
// The simulated game and script hook in one include: the hook and its frames, the
// world, the plug-in module loaded or linked.

#include "sim/hook.h"
#include "sim/linked_plugin.h"
#include "sim/plugin_loader.h"
#include "sim/world.h"
