#include "host/wait_step.h"

#include "ui/prompts.h"
#include "world/counters.h"

void stepWaitUntilMorning(WaitStep& step, PlayerId player, const SiteRules& rules,
                          const WaitChance& chance) {
    if (step.wait.fading) {
        continueMorningWait(step.wait, player, rules.openHour, chance.playerDead);
        return;
    }
    // A completion is reported in the frame after the one that offered it, and
    // counts only while the banks are still closed and the player alive.
    const bool wasOffered = step.offered;
    step.offered = false;
    const bool mayWait = chance.closedAway && !chance.playerDead;
    if (wasOffered && promptCompleted(promptWaitUntilMorning) && mayWait) {
        beginMorningWait(step.wait, player, chance.hour, rules.openHour);
        return;
    }
    if (mayWait && chance.menuIdle && nearACounter(chance.playerPos)) {
        setPromptSwitches(promptWaitUntilMorning, true);
        step.offered = true;
    }
}
