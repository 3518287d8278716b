#pragma once
// The frame's step for "Wait until morning": offered outside a closed bank, and
// the wait it starts carried on frame by frame.

#include "native/types.h"
#include "world/bank_sites.h"
#include "world/morning_wait.h"

// What the step keeps from frame to frame.
struct WaitStep {
    MorningWait wait;     // the fade under way, if any
    bool offered = false; // the prompt was offered at the end of the latest frame
};

// What the frame has already found out, so that the step asks the game nothing
// it has asked before.
struct WaitChance {
    bool closedAway = false; // away from every counter, and the banks closed by this frame's hour
    std::int32_t hour = 0;   // this frame's clock hour, when away
    bool playerDead = false; // as the death penalty saw it this frame
    bool menuIdle = false;   // no counter menu open and no walk to a counter
    Vec3 playerPos;          // read at the top of the frame
};

// The step, at the end of the frame: a wait under way goes on; a completed
// prompt starts one; otherwise the prompt is offered while the banks are closed,
// the player is alive, away from every counter and near a counter's anchor.
void stepWaitUntilMorning(WaitStep& step, PlayerId player, const SiteRules& rules,
                          const WaitChance& chance);
