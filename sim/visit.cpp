/*
 * Models what the player meets during a visit: prompts, people, targeting, walking and drawn text,
 * all held in the shared world. Each frame is bracketed by beginVisitFrame, which delivers
 * requested completions, advances the walk and clears the last drawings, and endVisitFrame, which
 * records the prompts on offer and resolves the drawn texts. Queries made between frames therefore
 * see the state as the last frame left it, and a completion asked for there takes effect in the
 * next one.
 */
#include "sim/visit.h"

#include "sim/dispatch.h"
#include "sim/game_strings.h"
#include "sim/sim.h"

#include <cmath>

namespace sim {
namespace {

void moveAlongWalk(World& world) {
    PlayerTask& task = world.visit.playerTask;
    // The order matters: stepToward moves the player as it tests, so it must run only while a walk
    // is on.
    if (task.activity == Activity::Walking &&
        stepToward(world.player.position, task.point, world.visit.walkStepPerFrame)) {
        task.activity = Activity::None; // the walk ends at its point
    }
}

} // namespace

// Moves position in place and returns true on arrival. With 10 left and a pace of 4, each axis
// covers 0.4 of its gap.
bool stepToward(Vec3& position, const Vec3& goal, float pace) {
    const float left = gameDistance(position, goal);
    // Landing exactly on the goal prevents overshoot, and catching a distance of 0 here keeps the
    // division below from dividing by it.
    if (left <= pace) {
        position = goal;
        return true;
    }
    const float share = pace / left;
    position.x += (goal.x - position.x) * share;
    position.y += (goal.y - position.y) * share;
    position.z += (goal.z - position.z) * share;
    return false;
}

const std::array<BankCounter, 4>& bankCounters() {
    // The floats are given as bit patterns so that they are exact, with no rounding from decimal
    // text. The table is built on the first call and the returned reference stays valid.
    static const std::array<BankCounter, 4> counters = {{
        {pointFromBits(0xC399D31D, 0x444229B1, 0x42ED8625), floatFromBits(0x4089999A),
         pointFromBits(0xC39A4CAC, 0x4441FCFE, 0x42ED676D), 198, 0x3001, 0x7101},
        {pointFromBits(0xC44B349C, 0xC49FB950, 0x422E8D50), floatFromBits(0x40800000),
         pointFromBits(0xC44B4CCD, 0xC49FAFAE, 0x422E8D50), 1, 0x3002, 0x7102},
        {pointFromBits(0x44A1A49C, 0xC4A2D073, 0x429A14FE), floatFromBits(0x40C00000),
         pointFromBits(0x44A1C5D3, 0xC4A2E333, 0x429A1581), 143, 0x3003, 0x7103},
        {pointFromBits(0x45253F4C, 0xC4A193E7, 0x42510000), floatFromBits(0x40D00000),
         pointFromBits(0x452542BC, 0xC4A192A8, 0x4250FEFA), 199, 0x3004, 0x7104},
    }};
    return counters;
}

// The clerks go in first, in the table's order, and count towards the handles that addPed gives
// out later.
VisitWorld::VisitWorld() {
    for (const BankCounter& counter : bankCounters()) {
        peds.push_back({counter.clerk, gameHash(bankClerkModel), counter.anchor,
                        counter.clerkPromptGroup, true});
    }
}

// Returns copies from the snapshot taken at the last frame's end. Two prompts with the same text
// both appear.
std::vector<OfferedPrompt> offeredPrompts() {
    std::vector<OfferedPrompt> seen;
    for (const SimPrompt& prompt : world().visit.prompts) {
        if (prompt.offeredAtYield) {
            seen.push_back({prompt.text, prompt.control, prompt.group});
        }
    }
    return seen;
}

std::vector<std::string> offeredTexts() {
    std::vector<std::string> texts;
    for (const OfferedPrompt& prompt : offeredPrompts()) {
        texts.push_back(prompt.text);
    }
    return texts;
}

// Prompts are never deleted, so a restarted script leaves the earlier run's
// prompts of the same texts registered: a text is offered when any prompt of it
// is, exactly as the player sees the game's list.
bool offered(const std::string& text) {
    for (const SimPrompt& prompt : world().visit.prompts) {
        if (prompt.text == text && prompt.offeredAtYield) {
            return true;
        }
    }
    return false;
}

// The most recently registered: the current run's, after a restart of the script.
const SimPrompt* promptWithText(const std::string& text) {
    const auto& prompts = world().visit.prompts;
    for (auto prompt = prompts.rbegin(); prompt != prompts.rend(); ++prompt) {
        if (prompt->text == text) {
            // Points into the world's own list, so do not keep it across changes to that list.
            return &*prompt;
        }
    }
    return nullptr;
}

// A text offered twice (a prompt an unloaded copy of the plug-in left on) is
// completed on the current run's prompt, the most recently registered.
bool completePrompt(const std::string& text) {
    auto& prompts = world().visit.prompts;
    for (auto prompt = prompts.rbegin(); prompt != prompts.rend(); ++prompt) {
        if (prompt->text == text && prompt->offeredAtYield) {
            // Only marks the request; beginVisitFrame passes it on. Prompts that are not on offer
            // are skipped, and false means none matched.
            prompt->pendingCompletion = true;
            return true;
        }
    }
    return false;
}

// Unlike completePrompt, this ignores whether the prompt is on offer, so a hidden or disabled one
// can be completed too.
bool forceCompletion(const std::string& text) {
    auto& prompts = world().visit.prompts;
    for (auto prompt = prompts.rbegin(); prompt != prompts.rend(); ++prompt) {
        if (prompt->text == text) {
            prompt->pendingCompletion = true; // the current run's prompt
            return true;
        }
    }
    return false;
}

Entity addPed(Hash model, const Vec3& position, bool isPed) {
    auto& peds = world().visit.peds;
    // The handle comes from the list's size: after the four clerks the first addition is 0x3104.
    // Removing entries from the list would make handles repeat.
    const Entity handle = 0x3100 + static_cast<Entity>(peds.size());
    // A ped gets a prompt group derived from its handle, 0xA304 for handle 0x3104; an object gets
    // 0.
    peds.push_back({handle, model, position, isPed ? 0x7200 + handle : 0, isPed});
    return handle;
}

void targetEntity(Entity entity) {
    world().visit.targeting = true;
    world().visit.target = entity;
}

void stopTargeting() {
    world().visit.targeting = false;
    world().visit.target = 0;
}

// The texts are filled in by endVisitFrame and cleared by the next beginVisitFrame, so read them
// between the two.
std::vector<std::string> hudTexts() {
    std::vector<std::string> texts;
    for (const HudTextDraw& draw : world().visit.hudTexts) {
        texts.push_back(draw.text);
    }
    return texts;
}

void beginVisitFrame(World& world) {
    VisitWorld& visit = world.visit;
    for (SimPrompt& prompt : visit.prompts) {
        // Assigned for every prompt, so a completion lasts one frame and is not delivered twice.
        prompt.completedThisFrame = prompt.pendingCompletion;
        prompt.pendingCompletion = false;
    }
    moveAlongWalk(world);
    // A dictionary requested in one frame counts as loaded from the start of the next, so the
    // script has to wait a frame for it.
    if (visit.dictionaryRequested) {
        visit.dictionaryLoaded = true;
        visit.dictionaryRequested = false;
    }
    // Cleared here and not at the frame's end, so that the finished frame's drawings and counts
    // can still be examined.
    visit.hudTexts.clear();
    visit.sprites.clear();
    visit.dictionaryQueries = visit.dictionaryRequests = visit.dictionaryReleases = 0;
}

void endVisitFrame(World& world) {
    VisitWorld& visit = world.visit;
    for (SimPrompt& prompt : visit.prompts) {
        // All three flags are needed, and they are sampled only now: a prompt shown and hidden
        // again within one frame is never on offer.
        prompt.offeredAtYield = prompt.registered && prompt.enabled && prompt.visible;
        prompt.completedThisFrame = false;
    }
    for (HudTextDraw& draw : visit.hudTexts) {
        // The string must last until the frame ends, not just until the draw call. A missing one
        // is reported and its text left unset, and the remaining draws are still resolved.
        if (findGameString(world, draw.string) == nullptr) {
            fault(world, "a drawn text's game string is gone when the frame ends");
            continue;
        }
        draw.text = resolveGameString(world, draw.string);
    }
}

} // namespace sim
