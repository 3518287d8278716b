// Opening hours, doors and blips as the player meets them, frame by frame.

#include "support/fixture.h"
#include "world/bank_sites.h"
#include "world/counters.h"

#include <gmock/gmock.h>

using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using ::testing::Not;

namespace {

// Kept apart from the plug-in's table on purpose: the specified anchors of A to D.
const Vec3 anchors[4] = {
    pointFromBits(0xC399D31D, 0x444229B1, 0x42ED8625),
    pointFromBits(0xC44B349C, 0xC49FB950, 0x422E8D50),
    pointFromBits(0x44A1A49C, 0xC4A2D073, 0x429A14FE),
    pointFromBits(0x45253F4C, 0xC4A193E7, 0x42510000),
};
// The default position of start(). The tests count on it lying out of reach of every counter,
// because blips are kept and doors set only on frames the player spends away from them.
const Vec3 awayFromEveryCounter{0.0f, 0.0f, 0.0f};
// One blip per counter of the table.
constexpr std::size_t blipCount = counterCount;

// Kept apart from the plug-in's table on purpose: the specified doors, in order.
const std::uint32_t doorOrder[9] = {0x9D80B409, 0xE7AC488F, 0x67532133, 0x7C920A0F, 0x80A4D3D6,
                                    0xA7E860BB, 0xC5C0F0F7, 0xB812559A, 0x1FA6C11F};

Hash edgeNever() {
    return sim::gameHash("BLIP_MODIFIER_RADAR_EDGE_NEVER");
}
Hash hideHeight() {
    return sim::gameHash("BLIP_MODIFIER_HIDE_HEIGHT_MARKER");
}
Hash daytimeOnly() {
    return sim::gameHash("BLIP_MODIFIER_TOD_DAYTIME_ONLY");
}

// The tests steer the simulated world through two inputs, the clock hour and the player's
// position, and read back its live blips and its log of door calls. Frames count from 1 after a
// reset, so the first frame run after start() is frame 1.
class BankSitesTest : public GameTest {
protected:
    // Hour and position are set before the module loads, so its very first frame already sees
    // them. Loading runs no frame itself. A test that needs a Banks.ini writes it before this
    // call.
    void start(std::int32_t hour, const Vec3& position = awayFromEveryCounter) {
        sim::world().sites.clockHour = hour;
        sim::world().player.position = position;
        loadModule();
    }

    static std::vector<const sim::SimBlip*> blips() { return sim::liveBlips(sim::world()); }

    // Handles are plain values that can be compared across frames, which shows whether a blip was
    // kept or made anew. The pointers from blips() lead to the world's current blips and are read
    // before the next frame runs.
    static std::vector<BlipId> blipHandles() {
        std::vector<BlipId> handles;
        for (const sim::SimBlip* blip : blips()) {
            handles.push_back(blip->handle);
        }
        return handles;
    }

    // The door states set in one frame, in call order.
    static std::vector<sim::DoorSet> doorSetsOf(std::uint64_t frame) {
        std::vector<sim::DoorSet> found;
        for (const sim::DoorSet& set : sim::world().sites.doorSets) {
            if (set.frame == frame) {
                found.push_back(set);
            }
        }
        return found;
    }

    // Wants exactly nine calls in the frame, in the order of doorOrder; state 0 is unlocked and 1
    // is locked. The size is asserted first so that the loop can't index past a short list. A
    // failed ASSERT leaves only this helper, and the calling test goes on.
    static void expectAllDoorsSetTo(std::uint64_t frame, std::int32_t state) {
        const auto sets = doorSetsOf(frame);
        ASSERT_EQ(sets.size(), 9u) << "frame " << frame;
        for (std::size_t i = 0; i < 9; ++i) {
            EXPECT_EQ(sets[i].door, doorOrder[i]);
            EXPECT_EQ(sets[i].state, state);
        }
    }

    static std::uint64_t frame() { return sim::world().frame; }
};

// Takes a blip pointer, so it can be used inside Each() on blips(). Order and repeats both count:
// a list with daytimeOnly() twice doesn't match one that has it once.
MATCHER_P(HasModifiers, expected, "") {
    return ::testing::ExplainMatchResult(ElementsAreArray(expected), arg->modifiers,
                                         result_listener);
}

TEST_F(BankSitesTest, EachCounterGetsABankBlipOnItsAnchor) {
    start(12);
    sim::runFrame();
    const auto placed = blips();
    ASSERT_EQ(placed.size(), blipCount);
    // Blips come in counter order, so index i pairs the blip of a counter with its specified
    // anchor.
    for (std::size_t i = 0; i < std::size(anchors); ++i) {
        SCOPED_TRACE(i);
        const sim::SimBlip& blip = *placed[i];
        EXPECT_EQ(blip.kind, 0x63351D54u);
        // Comparing the bits demands the exact float constant; a plain float comparison would let
        // 0.0 and -0.0 pass as equal.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(blip.position.x),
                  std::bit_cast<std::uint32_t>(anchors[i].x))
            << "the specified anchor of counter " << char('A' + i);
        EXPECT_EQ(std::bit_cast<std::uint32_t>(blip.position.y),
                  std::bit_cast<std::uint32_t>(anchors[i].y))
            << "the specified anchor of counter " << char('A' + i);
        EXPECT_EQ(std::bit_cast<std::uint32_t>(blip.position.z),
                  std::bit_cast<std::uint32_t>(anchors[i].z))
            << "the specified anchor of counter " << char('A' + i);
        EXPECT_EQ(blip.sprite, sim::gameHash("blip_proc_bank"));
        EXPECT_EQ(blip.spriteOption, 0);
        EXPECT_THAT(blip.modifiers, ElementsAre(edgeNever(), hideHeight()));
        EXPECT_EQ(blip.name, "Bank");
    }
    // Blips removed and made again would look the same but carry new handles, so the handles are
    // what is compared after five more frames.
    const auto first = blipHandles();
    sim::runFrames(5);
    EXPECT_EQ(blipHandles(), first) << "existing blips are left alone";
}

// Keeps its own copy of the specified opening hours on purpose.
TEST_F(BankSitesTest, OpenFromHour6To23) {
    // Both edges of the range, the closed hours next to them, and two values no clock shows, 24
    // and -1, which must count as closed.
    const std::pair<std::int32_t, bool> hours[] = {{5, false}, {6, true},   {23, true},
                                                   {0, false}, {24, false}, {-1, false}};
    for (const auto& [hour, open] : hours) {
        SCOPED_TRACE("hour " + std::to_string(hour));
        // Puts the frame count back to its start, so that doorSetsOf(1) below means the first
        // frame of this hour and not of an earlier one.
        sim::resetWorld();
        start(hour);
        // Two frames are needed: a closed bank's blips get the daytime modifier only on the frame
        // after they are created. The doors are judged by frame 1, where a closed bank has not yet
        // locked anything.
        sim::runFrames(2);
        EXPECT_EQ(doorSetsOf(1).size(), open ? 9u : 0u)
            << "the banks are specified open from hour 6 to 23, and an open bank unlocks its doors";
        EXPECT_THAT(blips(), Each(HasModifiers(open ? std::vector<Hash>{edgeNever(), hideHeight()}
                                                    : std::vector<Hash>{edgeNever(), hideHeight(),
                                                                        daytimeOnly()})));
    }
}

TEST_F(BankSitesTest, AnOpenBankUnlocksEveryDoorEveryFrame) {
    start(12);
    sim::runFrames(3);
    for (std::uint64_t f = 1; f <= 3; ++f) {
        expectAllDoorsSetTo(f, 0);
    }
}

// Follows the closed frames one by one. Frame 1 creates the blips with two modifiers, and each
// later closed frame adds the daytime modifier once more, so frame 3 ends with it twice. Locking
// waits until more than 200 closed frames have passed, then repeats every frame.
TEST_F(BankSitesTest, StartUpAtNight) {
    start(2);
    sim::runFrame();
    ASSERT_EQ(blips().size(), blipCount);
    EXPECT_THAT(blips(), Each(HasModifiers(std::vector<Hash>{edgeNever(), hideHeight()})));
    sim::runFrame();
    EXPECT_THAT(blips(),
                Each(HasModifiers(std::vector<Hash>{edgeNever(), hideHeight(), daytimeOnly()})));
    sim::runFrame();
    EXPECT_THAT(blips(), Each(HasModifiers(std::vector<Hash>{edgeNever(), hideHeight(),
                                                             daytimeOnly(), daytimeOnly()})));
    // Three frames have run already, so 197 more end exactly on frame 200, the last one without a
    // lock.
    sim::runFrames(197);
    EXPECT_EQ(frame(), 200u);
    EXPECT_THAT(sim::world().sites.doorSets, IsEmpty()) << "the 200th closed frame locks nothing";
    sim::runFrame();
    expectAllDoorsSetTo(201, 1);
    sim::runFrame();
    expectAllDoorsSetTo(202, 1);
}

TEST_F(BankSitesTest, OpeningReplacesTheBlipsAndUnlocksInOneFrame) {
    // The hour just before opening, held for 250 frames, leaves the doors locked and the blips
    // loaded with daytime modifiers. Opening must undo both in a single frame.
    start(firstOpenHour - 1);
    sim::runFrames(250);
    const auto night = blipHandles();
    sim::world().sites.clockHour = firstOpenHour;
    sim::runFrame();
    expectAllDoorsSetTo(frame(), 0);
    const auto day = blips();
    ASSERT_EQ(day.size(), blipCount);
    for (std::size_t i = 0; i < day.size(); ++i) {
        // A new handle, this frame as creation frame and only the two basic modifiers together
        // show that the blip was made afresh, which is how the daytime modifiers go away.
        EXPECT_NE(day[i]->handle, night[i]);
        EXPECT_EQ(day[i]->createdFrame, frame());
        EXPECT_THAT(day[i]->modifiers, ElementsAre(edgeNever(), hideHeight()));
    }
    const auto replaced = blipHandles();
    sim::runFrame();
    EXPECT_EQ(blipHandles(), replaced) << "replaced once, not every open frame";
}

TEST_F(BankSitesTest, AFrameAtACounterNeitherCountsNorResetsTheClosedFrames) {
    start(3);
    // One short of 200 closed frames, so the frame at the counter would be the 200th if it
    // counted. World frames and closed frames part here: the doors lock on world frame 202, which
    // is closed frame 201.
    sim::runFrames(199);
    sim::world().player.position = anchors[1];
    sim::runFrame();
    EXPECT_THAT(blips(), IsEmpty()) << "at a counter the blips leave the map";
    EXPECT_THAT(doorSetsOf(frame()), IsEmpty());

    sim::world().player.position = awayFromEveryCounter;
    sim::runFrame(); // closed away frame 200
    EXPECT_THAT(doorSetsOf(frame()), IsEmpty());
    // The blips removed at the counter come back on the first frame away with two modifiers, and
    // the daytime one follows a frame later, just as at start-up.
    ASSERT_EQ(blips().size(), blipCount);
    EXPECT_THAT(blips(), Each(HasModifiers(std::vector<Hash>{edgeNever(), hideHeight()})));
    sim::runFrame(); // 201
    expectAllDoorsSetTo(frame(), 1);
    EXPECT_THAT(blips(),
                Each(HasModifiers(std::vector<Hash>{edgeNever(), hideHeight(), daytimeOnly()})));
}

TEST_F(BankSitesTest, OpeningWhileAtACounterWaitsForTheFirstFrameAway) {
    start(1);
    // The 201st closed frame is the first that locks, so the doors are locked when the player
    // steps up to the counter.
    sim::runFrames(201);
    sim::world().player.position = anchors[2];
    sim::world().sites.clockHour = 9;
    sim::runFrames(10);
    // Ten open frames at a counter have passed and the last door state is still locked: the change
    // of hour takes effect only on a frame away.
    EXPECT_THAT(sim::world().sites.doors, Each(::testing::Pair(::testing::_, 1)));
    EXPECT_THAT(blips(), IsEmpty());
    sim::world().player.position = awayFromEveryCounter;
    sim::runFrame();
    expectAllDoorsSetTo(frame(), 0);
    ASSERT_EQ(blips().size(), blipCount);
    EXPECT_THAT(blips(), Each(HasModifiers(std::vector<Hash>{edgeNever(), hideHeight()})));
}

TEST_F(BankSitesTest, WithinReachOfAnyCounterTheBlipsAreGone) {
    start(12);
    for (const Vec3& anchor : anchors) {
        // Each round starts with a frame away, which brings the blips back. Without it, every
        // anchor after the first would find the map already empty.
        sim::world().player.position = awayFromEveryCounter;
        sim::runFrame();
        ASSERT_EQ(blips().size(), blipCount);
        sim::world().player.position = anchor;
        sim::runFrame();
        EXPECT_THAT(blips(), IsEmpty());
        EXPECT_THAT(doorSetsOf(frame()), IsEmpty()) << "no door is touched at a counter";
    }
}

TEST_F(BankSitesTest, AVanishedBlipIsMadeAgainOnTheNextAwayFrame) {
    start(12);
    sim::runFrame();
    const auto before = blipHandles();
    // The blip of the second counter disappears without the script removing it, so the script has
    // to notice by itself that it is gone.
    sim::vanishBlip(sim::world(), before[1]);
    sim::runFrame();
    const auto after = blips();
    ASSERT_EQ(after.size(), blipCount);
    // The others keep their handles and order; the remade one is the newest.
    std::vector<BlipId> kept = before;
    kept.erase(kept.begin() + 1);
    for (std::size_t i = 0; i < kept.size(); ++i) {
        EXPECT_EQ(after[i]->handle, kept[i]);
    }
    const sim::SimBlip& remade = *after.back();
    EXPECT_EQ(remade.createdFrame, frame());
    EXPECT_EQ(std::bit_cast<std::uint32_t>(remade.position.x),
              std::bit_cast<std::uint32_t>(anchors[1].x));
    EXPECT_THAT(remade.modifiers, ElementsAre(edgeNever(), hideHeight()));
    EXPECT_EQ(remade.name, "Bank");
}

// ---- hours, doors and blips from Banks.ini ----------------------------------

// The hours a Banks.ini sets decide the doors and the blips, across midnight too.
TEST_F(BankSitesTest, TheSetHoursOpenAndCloseTheBanks) {
    // An opening hour later than the last open hour makes the range wrap past midnight: with 22
    // and 3, hour 1 is open and hour 12 is closed.
    writeFile("Banks.ini", "[HOURS]\nOPEN_HOUR=22\nLAST_OPEN_HOUR=3\n");
    start(1);
    sim::runFrame();
    expectAllDoorsSetTo(frame(), 0);
    sim::world().sites.clockHour = 12;
    // Enough closed frames to pass the locking threshold; the doors are set from the 201st on.
    sim::runFrames(202);
    expectAllDoorsSetTo(frame(), 1);
    ASSERT_EQ(blips().size(), blipCount);
    for (const sim::SimBlip* blip : blips()) {
        // Contains is enough here, since the modifier is added again on every closed frame.
        EXPECT_THAT(blip->modifiers, ::testing::Contains(daytimeOnly()));
    }
}

// LOCK_DOORS=0: no door state is set, neither lock nor unlock, open or closed.
TEST_F(BankSitesTest, WithoutDoorLocksNoDoorIsTouched) {
    writeFile("Banks.ini", "[HOURS]\nLOCK_DOORS=0\n");
    start(2);
    // Long enough that locking would have begun at closed frame 201; the two open frames after it
    // would have unlocked.
    sim::runFrames(250);
    sim::world().sites.clockHour = 12;
    sim::runFrames(2);
    EXPECT_THAT(sim::world().sites.doorSets, IsEmpty());
    EXPECT_EQ(blips().size(), blipCount) << "the blips are kept as ever";
}

// Searches the recorded native calls, so the answer covers only what the trace still holds. The
// caller has the whole trace kept and clears it where its watch begins.
bool anyBlipNativeCalled() {
    for (std::uint64_t hash : {native::CreateBlipAtCoords, native::BlipExists, native::RemoveBlip,
                               native::AddBlipModifier, native::SetBlipSprite}) {
        if (!sim::callsOf(hash).empty()) {
            return true;
        }
    }
    return false;
}

// SHOW_BLIPS=0: no blip is placed or asked about, in open and closed hours and
// at a counter, and the blips a run before placed leave the map.
TEST_F(BankSitesTest, WithoutBlipsNoneIsPlacedAndNoneKept) {
    start(12);
    sim::runFrames(2);
    ASSERT_EQ(blips().size(), blipCount);
    writeFile("Banks.ini", "[MAP]\nSHOW_BLIPS=0\n");
    // The world outlives the script, so the blips of the first run are still on the map when the
    // second starts with SHOW_BLIPS=0.
    sim::restartScript();
    sim::world().keepWholeTrace = true;
    sim::runFrame();
    EXPECT_THAT(blips(), IsEmpty()) << "the run before's blips are removed at start-up";
    // Cleared after the first frame because removing the leftover blips calls blip natives itself;
    // from here on none may be called.
    sim::world().trace.clear();
    sim::runFrames(2);
    sim::world().sites.clockHour = 2;
    sim::runFrames(250);
    sim::world().player.position = anchors[0];
    sim::runFrames(2);
    EXPECT_THAT(blips(), IsEmpty());
    EXPECT_FALSE(anyBlipNativeCalled());
    // The last two frames were spent at a counter, so this looks at the 250th closed frame, well
    // past the start of locking.
    EXPECT_THAT(doorSetsOf(frame() - 2), Not(IsEmpty())) << "the doors still lock";
}

} // namespace
