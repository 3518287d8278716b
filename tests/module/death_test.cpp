// Dying costs cash as the settings file says; money in the bank is never lost.

#include "support/fixture.h"
#include "support/visit.h"

#include <gmock/gmock.h>

namespace {

// Cash before and after one death, in cents, under the given settings.
struct DeathCase {
    const char* name;
    const char* settings; // contents of Banks.ini, or null for no file
    std::int64_t cash;
    std::int64_t cashAfter;
};

void PrintTo(const DeathCase& c, std::ostream* out) {
    *out << c.name;
}

class DeathTest : public GameTest, public ::testing::WithParamInterface<DeathCase> {
protected:
    // The module loads before the test writes Banks.ini; that works because the settings are not
    // needed until the first frame runs.
    void SetUp() override {
        GameTest::SetUp();
        loadModule();
    }
};

TEST_P(DeathTest, ADeathTakesItsShareOnce) {
    const DeathCase& c = GetParam();
    if (c.settings != nullptr) {
        writeFile("Banks.ini", c.settings);
    }
    sim::runFrame();
    sim::world().visit.cash = c.cash;
    sim::world().visit.dead = true;
    // The player stays dead for all 30 frames, so a share taken on every frame would leave far
    // less than cashAfter.
    sim::runFrames(30);
    EXPECT_EQ(sim::world().visit.cash, c.cashAfter);
}

// Despite its name, the setting is a divisor, and the loss is rounded down. With 2, 999 / 2 = 499
// is taken and 500 stays; with 50, 1000 / 50 = 20 is taken and 980 stays. Zero and negative
// divisors take nothing.
INSTANTIATE_TEST_SUITE_P(
    Settings, DeathTest,
    ::testing::Values(DeathCase{"NoFileTakesAll", nullptr, 1000, 0},
                      DeathCase{"DivisorTwoTakesHalfRoundedDown",
                                "[MISC]\nPERCENT_OF_MONEY_LOST_ON_DEATH=2\n", 999, 500},
                      DeathCase{"DivisorFiftyTakesAFiftieth",
                                "[MISC]\nPERCENT_OF_MONEY_LOST_ON_DEATH=50\n", 1000, 980},
                      DeathCase{"Off", "[MISC]\nLOSE_MONEY_ON_DEATH=0\n", 1000, 1000},
                      DeathCase{"DivisorZeroTakesNothing",
                                "[MISC]\nPERCENT_OF_MONEY_LOST_ON_DEATH=0\n", 1000, 1000},
                      DeathCase{"NegativeDivisorTakesNothing",
                                "[MISC]\nPERCENT_OF_MONEY_LOST_ON_DEATH=-2\n", 1000, 1000}),
    [](const auto& param) { return std::string(param.param.name); });

class DeathLatchTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        writeFile("Banks.ini", "[MISC]\nPERCENT_OF_MONEY_LOST_ON_DEATH=2\n");
        loadModule();
    }
};

// The loss comes on the change from alive to dead: 1000 drops to 500 once in 100 dead frames. A
// single living frame arms it again, and the next death halves 500 to 250.
TEST_F(DeathLatchTest, EachDeathCountsOnceHoweverLongItLasts) {
    sim::world().visit.cash = 1000;
    sim::runFrames(3);
    EXPECT_EQ(sim::world().visit.cash, 1000) << "alive";
    sim::world().visit.dead = true;
    sim::runFrames(100);
    EXPECT_EQ(sim::world().visit.cash, 500);
    sim::world().visit.dead = false;
    sim::runFrame();
    sim::world().visit.dead = true;
    sim::runFrames(5);
    EXPECT_EQ(sim::world().visit.cash, 250);
}

// No living frame has to come first: a player already dead when the script starts pays at once.
TEST_F(DeathLatchTest, DeadInTheFirstFrameCountsInThatFrame) {
    sim::world().visit.cash = 1000;
    sim::world().visit.dead = true;
    sim::runFrame();
    EXPECT_EQ(sim::world().visit.cash, 500);
}

TEST_F(DeathLatchTest, TheBankBalanceSurvivesADeath) {
    visitCounter(0);
    openDepositMenu();
    deposit(5000);
    // Set after the deposit, so the loss is reckoned from 800 alone: 400 goes, while the 5000
    // cents in the bank still show as $50.
    sim::world().visit.cash = 800;
    sim::world().visit.dead = true;
    sim::runFrames(2);
    EXPECT_EQ(sim::world().visit.cash, 400);
    EXPECT_EQ(sim::hudShown().balance, "$50");
}

} // namespace
