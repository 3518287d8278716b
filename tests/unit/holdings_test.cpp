// What the plug-in holds in the game, as the soak prints it and the long tests
// bound it: counts the game keeps as blips and prompts come and go, which must
// agree with the game's own records at every step.

#include "sim/holdings.h"
#include "support/fixture.h"
#include "support/visit.h"
#include "ui/prompt_table.h"
#include "world/bank_sites.h"

#include <gmock/gmock.h>

namespace {

// The plug-in's live blips, counted from the game's records of every blip.
std::size_t pluginBlipsInRecords() {
    std::size_t live = 0;
    for (const sim::SimBlip& blip : sim::world().sites.blips) {
        live += blip.live && !blip.anotherScripts ? 1 : 0;
    }
    return live;
}

class HoldingsTest : public GameTest {};

TEST_F(HoldingsTest, CountWhatThePlugInHoldsAndNothingOfAnotherScript) {
    sim::placeOtherScriptsBlip(sim::world());
    sim::registerOtherScriptsPrompt(sim::world(), "Ring the bell");
    attachLinked();
    sim::runFrame();
    EXPECT_EQ(sim::holdings().liveBlips, std::size_t{counterCount});
    EXPECT_EQ(sim::holdings().promptsMade, std::size_t{promptCount});

    // The game takes a blip away; the plug-in makes it again.
    sim::vanishBlip(sim::world(), sim::liveBlips(sim::world()).back()->handle);
    EXPECT_EQ(sim::holdings().liveBlips, std::size_t{counterCount} - 1);
    sim::runFrame();
    EXPECT_EQ(sim::holdings().liveBlips, std::size_t{counterCount});

    // Closed hours mark the blips daytime-only; at opening they are made again.
    sim::setHour(firstOpenHour - 1);
    sim::runFrames(doorLockDelay + 2);
    sim::setHour(firstOpenHour);
    sim::runFrame();
    EXPECT_EQ(sim::holdings().liveBlips, std::size_t{counterCount});
    EXPECT_EQ(sim::holdings().liveBlips, pluginBlipsInRecords());

    // A visit's task list is opened, closed and released within its frame.
    visitCounter(0);
    const sim::Holdings held = sim::holdings();
    EXPECT_EQ(held.openTaskLists, 0u);
    EXPECT_EQ(held.heldTaskLists, 0u);
    EXPECT_EQ(held.refusedTaskListOpens, 0);
    EXPECT_EQ(held.promptsMade, std::size_t{promptCount}) << "no prompt is made twice";
}

} // namespace
