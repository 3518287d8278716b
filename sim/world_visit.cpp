// The world of a visit as the game starts it: a bank clerk at each counter.

#include "sim/bank_counters.h"
#include "sim/sim.h"

#include <algorithm>

namespace sim {

// The braces fill SimPed in its field order, so a field moved or inserted there shifts these
// values. The last one marks a character, not an object.
VisitWorld::VisitWorld() {
    for (const BankCounter& counter : bankCounters()) {
        peds.push_back({counter.clerk, gameHash(bankClerkModel), counter.anchor,
                        counter.clerkPromptGroup, true});
    }
}

namespace {

SimPrompt otherThreadsPrompt(PromptId handle, std::int32_t thread, const std::string& text,
                             PromptMode mode) {
    // The switches, the group and the completion flags keep their defaults, so the prompt starts
    // off and not offered.
    SimPrompt prompt;
    prompt.handle = handle;
    prompt.text = text;
    prompt.mode = mode;
    prompt.control = "INPUT_JUMP";
    prompt.registered = true;
    prompt.owner = thread;
    return prompt;
}

} // namespace

// Handles rise by 7 from firstPrompt and are not given out here twice, even after their prompts
// are freed.
PromptId takePromptHandle(World& world) {
    const PromptId handle = world.visit.nextPrompt;
    world.visit.nextPrompt += VisitWorld::promptStep;
    return handle;
}

PromptId registerOtherScriptsPrompt(World& world, const std::string& text) {
    SimPrompt prompt = otherThreadsPrompt(takePromptHandle(world), ThreadsWorld::gameThread, text,
                                          PromptMode::Standard);
    // Setting offeredAtYield here makes the prompt count as offered at the last yield without a
    // frame having to run first.
    prompt.enabled = prompt.visible = prompt.offeredAtYield = true;
    world.visit.prompts.push_back(prompt);
    return prompt.handle;
}

PromptId registerPromptOfThread(World& world, std::int32_t thread, const std::string& text,
                                PromptMode mode) {
    const SimPrompt prompt = otherThreadsPrompt(takePromptHandle(world), thread, text, mode);
    world.visit.prompts.push_back(prompt);
    return prompt.handle;
}

namespace {

// A prompt whose owner is neither the game's thread nor listed in others counts as the hooked
// script's, whichever run registered it.
bool ofOtherThreads(const World& world, const SimPrompt& prompt) {
    return prompt.owner == ThreadsWorld::gameThread ||
           std::ranges::find(world.threads.others, prompt.owner) != world.threads.others.end();
}

} // namespace

void freeEveryPrompt(World& world, bool handToGame) {
    std::vector<SimPrompt> freed;
    // The swap empties the held list first, so the loop below can add to it while walking the old
    // prompts.
    freed.swap(world.visit.prompts);
    if (!handToGame) {
        return;
    }
    // The game's own prompts of the new session take the handles the script's
    // prompts had; they all complete by a press of their control.
    for (const SimPrompt& old : freed) {
        // Prompts of other threads vanish without a successor. The new ones belong to the game's
        // thread, so scriptPromptCount is 0 afterwards.
        if (!ofOtherThreads(world, old)) {
            world.visit.prompts.push_back(otherThreadsPrompt(
                old.handle, ThreadsWorld::gameThread, "The game's prompt", PromptMode::Standard));
        }
    }
}

std::size_t scriptPromptCount(const World& world) {
    std::size_t count = 0;
    for (const SimPrompt& prompt : world.visit.prompts) {
        count += ofOtherThreads(world, prompt) ? 0u : 1u;
    }
    return count;
}

} // namespace sim
