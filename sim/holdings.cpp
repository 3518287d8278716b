/*
 * Takes a snapshot of what the plug-in holds, gathered from the world's records at the moment of
 * the call.
 */
#include "sim/holdings.h"

#include "sim/sim.h"

namespace sim {

Holdings holdings() {
    const World& w = world();
    Holdings held;
    held.liveBlips = w.sites.pluginBlipsLive;
    held.promptsMade = w.visit.pluginPromptsMade;
    held.promptsHeld = scriptPromptCount(w);
    for (const TaskListRecord& list : w.visit.taskLists) {
        // A closed list still counts as held until its record leaves the vector.
        held.openTaskLists += list.open ? 1 : 0;
    }
    held.heldTaskLists = w.visit.taskLists.size();
    held.refusedTaskListOpens = w.visit.failedTaskListOpens;
    held.gameStrings = w.strings.size();
    return held;
}

} // namespace sim
