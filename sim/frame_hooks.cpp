#include "sim/frame_hooks.h"

#include "sim/visit.h"

namespace sim {

void beginFrame(World& world) {
    beginVisitFrame(world);
}

void endFrame(World& world) {
    endVisitFrame(world);
}

} // namespace sim
