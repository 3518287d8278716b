// The world of a visit as the game starts it: a bank clerk at each counter.

#include "sim/bank_counters.h"
#include "sim/sim.h"

namespace sim {

VisitWorld::VisitWorld() {
    for (const BankCounter& counter : bankCounters()) {
        peds.push_back({counter.clerk, gameHash(bankClerkModel), counter.anchor,
                        counter.clerkPromptGroup, true});
    }
}

PromptId registerOtherScriptsPrompt(World& world, const std::string& text) {
    SimPrompt prompt;
    prompt.handle = world.visit.nextPrompt;
    world.visit.nextPrompt += VisitWorld::promptStep;
    prompt.text = text;
    prompt.mode = PromptMode::Standard;
    prompt.control = "INPUT_JUMP";
    prompt.enabled = prompt.visible = prompt.registered = prompt.offeredAtYield = true;
    world.visit.prompts.push_back(prompt);
    return prompt.handle;
}

} // namespace sim
