#include "sim/frame_hooks.h"

namespace sim {

void beginFrame(World&) {}

void endFrame(World&) {}

} // namespace sim
