#include "sim/frame_hooks.h"

#include "sim/dispatch.h"
#include "sim/game_strings.h"
#include "sim/sim.h"
#include "sim/world_sites.h"

namespace sim {
namespace {

void moveAlongWalk(World& world) {
    PlayerTask& task = world.visit.playerTask;
    if (task.activity == Activity::Walking &&
        stepToward(world.player.position, task.point, world.visit.walkStepPerFrame)) {
        task.activity = Activity::None; // the walk ends at its point
    }
}

} // namespace

// Completions reported, the walk moved, the clock run on, the fade carried on, last frame's
// draws and dictionary counts forgotten.
void beginFrame(World& world) {
    VisitWorld& visit = world.visit;
    for (SimPrompt& prompt : visit.prompts) {
        prompt.completedThisFrame = prompt.pendingCompletion;
        prompt.pendingCompletion = false;
    }
    moveAlongWalk(world);
    runClock(world);
    advanceFade(world);
    if (visit.dictionaryRequested) {
        visit.dictionaryLoaded = true;
        visit.dictionaryRequested = false;
    }
    visit.hudTexts.clear();
    visit.sprites.clear();
    visit.dictionaryQueries = visit.dictionaryRequests = visit.dictionaryReleases = 0;
}

// What is offered as the script yields, and the HUD's texts read as the game
// renders them.
void endFrame(World& world) {
    VisitWorld& visit = world.visit;
    for (SimPrompt& prompt : visit.prompts) {
        prompt.offeredAtYield = prompt.registered && prompt.enabled && prompt.visible;
        prompt.completedThisFrame = false;
    }
    // A drawn text's game string is one of this frame's (the draw checks it), but
    // the plug-in's text behind it may have changed since.
    for (HudTextDraw& draw : visit.hudTexts) {
        draw.text = resolveGameString(world, draw.string);
    }
}

} // namespace sim
