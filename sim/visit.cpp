#include "sim/visit.h"

#include "sim/dispatch.h"
#include "sim/game_strings.h"
#include "sim/sim.h"

#include <cmath>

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

bool stepToward(Vec3& position, const Vec3& goal, float pace) {
    const float left = gameDistance(position, goal);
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

std::span<const BankCounter> bankCounters() {
    // The plug-in's own table, however many counters it has; each gets a clerk.
    static const std::vector<BankCounter> counters = [] {
        std::vector<BankCounter> made;
        for (int i = 0; i < counterCount; ++i) {
            const CounterSpot& spot = counterSpots[i];
            made.push_back({spot.anchor, spot.reach, spot.standSpot, spot.standHeading,
                            firstClerk + i, firstClerkPromptGroup + i});
        }
        return made;
    }();
    return counters;
}

VisitWorld::VisitWorld() {
    for (const BankCounter& counter : bankCounters()) {
        peds.push_back({counter.clerk, gameHash(bankClerkModel), counter.anchor,
                        counter.clerkPromptGroup, true});
    }
}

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

bool offered(const std::string& text) {
    const SimPrompt* prompt = promptWithText(text);
    return prompt != nullptr && prompt->offeredAtYield;
}

const SimPrompt* promptWithText(const std::string& text) {
    for (const SimPrompt& prompt : world().visit.prompts) {
        if (prompt.text == text) {
            return &prompt;
        }
    }
    return nullptr;
}

bool completePrompt(const std::string& text) {
    for (SimPrompt& prompt : world().visit.prompts) {
        if (prompt.text == text && prompt.offeredAtYield) {
            prompt.pendingCompletion = true;
            return true;
        }
    }
    return false;
}

bool forceCompletion(const std::string& text) {
    for (SimPrompt& prompt : world().visit.prompts) {
        if (prompt.text == text) {
            prompt.pendingCompletion = true;
            return true;
        }
    }
    return false;
}

Entity addPed(Hash model, const Vec3& position, bool isPed) {
    auto& peds = world().visit.peds;
    const Entity handle = 0x3100 + static_cast<Entity>(peds.size());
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
        prompt.completedThisFrame = prompt.pendingCompletion;
        prompt.pendingCompletion = false;
    }
    moveAlongWalk(world);
    if (visit.dictionaryRequested) {
        visit.dictionaryLoaded = true;
        visit.dictionaryRequested = false;
    }
    visit.hudTexts.clear();
    visit.sprites.clear();
    visit.dictionaryQueries = visit.dictionaryRequests = visit.dictionaryReleases = 0;
}

void endVisitFrame(World& world) {
    VisitWorld& visit = world.visit;
    for (SimPrompt& prompt : visit.prompts) {
        prompt.offeredAtYield = prompt.registered && prompt.enabled && prompt.visible;
        prompt.completedThisFrame = false;
    }
    for (HudTextDraw& draw : visit.hudTexts) {
        if (findGameString(world, draw.string) == nullptr) {
            fault(world, "a drawn text's game string is gone when the frame ends");
            continue;
        }
        draw.text = resolveGameString(world, draw.string);
    }
}

} // namespace sim
