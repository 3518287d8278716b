// Which counter the player is at, and the stand spot and heading it selects.

#include "support/fixture.h"
#include "world/counters.h"

#include <gmock/gmock.h>

#include <bit>
#include <cmath>

namespace {

std::uint32_t bitsOf(float value) {
    return std::bit_cast<std::uint32_t>(value);
}

void expectSameSpot(const Vec3& actual, const Vec3& expected) {
    EXPECT_EQ(bitsOf(actual.x), bitsOf(expected.x));
    EXPECT_EQ(bitsOf(actual.y), bitsOf(expected.y));
    EXPECT_EQ(bitsOf(actual.z), bitsOf(expected.z));
}

// A point whose game distance to the anchor is exactly the reach: firstInReach the
// anchor plus the reach along x, with small steps along y to fine-tune it.
Vec3 pointAtReach(const CounterSpot& counter) {
    const float eastX = counter.anchor.x + counter.reach;
    for (int ulpsX = -8; ulpsX <= 8; ++ulpsX) {
        Vec3 p = counter.anchor;
        p.x = eastX;
        for (int i = 0; i < std::abs(ulpsX); ++i) {
            p.x = std::nextafter(p.x, ulpsX < 0 ? -INFINITY : INFINITY);
        }
        for (int ulpsY = 0; ulpsY < 2000; ++ulpsY) {
            if (sim::gameDistance(p, counter.anchor) == counter.reach) {
                return p;
            }
            p.y = std::nextafter(p.y, INFINITY);
        }
    }
    return counter.anchor;
}

// The nearest point east of that one that is farther than the reach.
Vec3 pointJustBeyond(const CounterSpot& counter) {
    Vec3 p = pointAtReach(counter);
    while (sim::gameDistance(p, counter.anchor) <= counter.reach) {
        p.x = std::nextafter(p.x, INFINITY);
    }
    return p;
}

const Vec3 farFromEveryCounter{0.0f, 0.0f, 0.0f};

class CountersTest : public GameTest {};

TEST_F(CountersTest, EachCounterReachesExactlyItsOwnDistance) {
    // Kept apart from the table on purpose: the specified headings and reaches of A to D.
    const std::int32_t headings[] = {198, 1, 143, 199};
    const float reaches[] = {4.3f, 4.0f, 6.0f, 6.5f};
    runOnScriptContext([&] {
        for (int i = 0; i < counterCount; ++i) {
            SCOPED_TRACE("counter " + std::string(1, static_cast<char>('A' + i)));
            const CounterSpot& counter = counterSpots[i];
            const bool specified = i < 4;
            if (specified) {
                EXPECT_EQ(counter.reach, reaches[i]) << "the specified reach";
            }
            const Vec3 atReach = pointAtReach(counter);
            ASSERT_EQ(sim::gameDistance(atReach, counter.anchor), counter.reach);

            CounterSelection selection = initialSelection();
            EXPECT_TRUE(atCounter(atReach));
            EXPECT_TRUE(selectCounter(selection, atReach));
            expectSameSpot(selection.selectedStandSpot, counter.standSpot);
            EXPECT_EQ(selection.selectedHeading, specified ? headings[i] : counter.standHeading)
                << "the specified heading";

            CounterSelection untouched = initialSelection();
            EXPECT_FALSE(atCounter(pointJustBeyond(counter)));
            EXPECT_FALSE(selectCounter(untouched, pointJustBeyond(counter)));
            EXPECT_EQ(untouched.selectedHeading, initialSelection().selectedHeading);
        }
    });
}

TEST_F(CountersTest, TheSelectionIsKeptWhenThePlayerWalksAway) {
    runOnScriptContext([] {
        CounterSelection selection = initialSelection();
        selectCounter(selection, counterSpots[2].anchor);
        EXPECT_FALSE(atCounter(farFromEveryCounter));
        selectCounter(selection, farFromEveryCounter);
        expectSameSpot(selection.selectedStandSpot, counterSpots[2].standSpot);
        EXPECT_EQ(selection.selectedHeading, counterSpots[2].standHeading);
    });
}

TEST_F(CountersTest, WhenTwoCountersAreInReachTheLaterOneWins) {
    const CounterSpot firstInReach{{0.0f, 0.0f, 0.0f}, 5.0f, 15.0f,
                                   {1.0f, 0.0f, 0.0f}, 10,   "First"};
    const CounterSpot secondInReach{{2.0f, 0.0f, 0.0f}, 5.0f, 15.0f,
                                    {3.0f, 0.0f, 0.0f}, 20,   "Second"};
    runOnScriptContext([&] {
        const CounterSpot forward[] = {firstInReach, secondInReach};
        const CounterSpot backward[] = {secondInReach, firstInReach};
        CounterSelection selection = initialSelection();
        selectCounterFrom(forward, selection, Vec3{1.0f, 0.0f, 0.0f});
        EXPECT_EQ(selection.selectedHeading, 20);
        selectCounterFrom(backward, selection, Vec3{1.0f, 0.0f, 0.0f});
        EXPECT_EQ(selection.selectedHeading, 10);
    });
}

// Before any counter has matched there is still somewhere defined to walk to.
TEST_F(CountersTest, BeforeTheFirstMatchTheSelectionIsCounterDsAnchor) {
    const CounterSelection start = initialSelection();
    // Pins the specified start on purpose: counter D's anchor and heading 199.
    SCOPED_TRACE("the specified start: counter D's anchor");
    expectSameSpot(start.selectedStandSpot, counterSpots[3].anchor);
    EXPECT_EQ(start.selectedHeading, 199) << "the specified start heading, counter D's";
}

} // namespace
