// A random player plays a long session against the linked plug-in. Across the
// whole session, script restarts and time skips included, cash plus balance less
// the debt changes only by the death penalty the settings ask for and by one
// week's interest at a time on a debt; without credits the debt never changes;
// the balance never goes negative;
// and the game objects the plug-in holds stay bounded. TELLER_RANDOM_SEED replays
// a run, TELLER_RANDOM_FRAMES sets its length (shared among the sessions).

#include "account/account.h"
#include "host/main_loop.h"
#include "sim/holdings.h"
#include "sim/random_player.h"
#include "support/fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cinttypes>
#include <cstdio>
#include <optional>

namespace {

// Frames per session.
#ifdef _WIN32
constexpr long long defaultFrames = 62500;
#else
constexpr long long defaultFrames = 250000;
#endif
constexpr int restartEvery = 20000;
// The frames are shared among independent sessions that ctest runs side by side;
// session i plays with the seed plus i. Even sessions play a game that refuses a
// cash take above the cash on hand, odd ones a game that takes all there is.
constexpr int sessions = 4;

struct DeathSettings {
    const char* name;
    const char* file; // Banks.ini, or null for none
    bool lose;
    std::int32_t divisor;
    bool credits = false;             // OFFER_CREDITS is on
    std::int32_t interestPercent = 5; // WEEKLY_INTEREST_PERCENT, its default kept here on purpose
};

constexpr std::array<DeathSettings, 11> settingsCases{{
    {"defaults", nullptr, true, 1},
    {"divisor 2", "[MISC]\nPERCENT_OF_MONEY_LOST_ON_DEATH=2\n", true, 2},
    {"divisor 4", "[MISC]\nLOSE_MONEY_ON_DEATH=1\nPERCENT_OF_MONEY_LOST_ON_DEATH=4\n", true, 4},
    {"off", "[MISC]\nLOSE_MONEY_ON_DEATH=0\nPERCENT_OF_MONEY_LOST_ON_DEATH=2\n", false, 2},
    {"divisor 0", "[MISC]\nPERCENT_OF_MONEY_LOST_ON_DEATH=0\n", true, 0},
    {"negative divisor", "[MISC]\nPERCENT_OF_MONEY_LOST_ON_DEATH=-3\n", true, -3},
    {"credits", "[CREDIT]\nOFFER_CREDITS=1\n", true, 1, true},
    {"credits, divisor 2, a rate of 35%",
     "[MISC]\nPERCENT_OF_MONEY_LOST_ON_DEATH=2\n[CREDIT]\nOFFER_CREDITS=1\nRATE_PERCENT=35\n", true,
     2, true},
    {"credits, small amounts, a rate of 1%",
     "[CREDIT]\nOFFER_CREDITS=1\nRATE_PERCENT=1\n[AMOUNTS]\nCASH_OUT_SMALL=3\nCREDIT_SMALL=7\n"
     "CREDIT_LARGE=120\n",
     true, 1, true},
    {"credits, interest 100%", "[CREDIT]\nOFFER_CREDITS=1\nWEEKLY_INTEREST_PERCENT=100\n", true, 1,
     true, 100},
    {"credits and the wait until morning",
     "[CREDIT]\nOFFER_CREDITS=1\nWEEKLY_INTEREST_PERCENT=7\n[HOURS]\nWAIT_UNTIL_MORNING=1\n", true,
     1, true, 7},
}};

// The debt counts against the player's money, in cents.
std::int64_t debtCents(std::int32_t debtDollars) {
    return std::int64_t{debtDollars} * 100;
}

// The most a debt grows to, in dollars: the most whose cents fit 32 bits, kept
// here on purpose.
constexpr std::int64_t debtCapDollars = 21474836;

// One week's interest on a debt, in cents, rounded up to whole dollars as the
// settings say, and cut where it would take the debt past its cap.
std::int64_t weeksInterestCents(const DeathSettings& settings, std::int32_t debtDollars) {
    if (!settings.credits || debtDollars <= 0) {
        return 0;
    }
    const std::int64_t interest = (std::int64_t{debtDollars} * settings.interestPercent + 99) / 100;
    const std::int64_t room = std::max<std::int64_t>(debtCapDollars - debtDollars, 0);
    return std::min(interest, room) * 100;
}

// What a death costs, read from the settings rather than from the plug-in: a
// divisor of 0 or below takes nothing.
std::int64_t deathLoss(const DeathSettings& settings, std::int64_t cash) {
    return settings.lose && settings.divisor > 0 ? cash / settings.divisor : 0;
}

struct Pair {
    std::int32_t balance;
    std::int32_t credit;
};

// What the test expects of the current run of the script.
struct RunModel {
    const DeathSettings* settings = &settingsCases[0];
    long long frames = 0;   // frames of this run so far
    bool deathSeen = false; // the plug-in has dealt with the current death
    std::optional<std::size_t> promptCount;
};

class MoneyConservationTest : public GameTest, public ::testing::WithParamInterface<int> {
protected:
    void useSettings(const DeathSettings& settings) {
        std::error_code ignored;
        std::filesystem::remove(workDir / "Banks.ini", ignored);
        if (settings.file != nullptr) {
            writeFile("Banks.ini", settings.file);
        }
        run.settings = &settings;
    }

    // One frame; checks everything a frame may and may not do to the money. The
    // first frame of a run starts from the pair it loads.
    void playFrame(std::optional<Pair> loaded = std::nullopt) {
        const std::int64_t cashBefore = sim::world().visit.cash;
        const Pair before = loaded.value_or(Pair{bankBalance, creditAmount});
        const std::int64_t totalBefore = cashBefore + before.balance - debtCents(before.credit);
        const bool deathNow = sim::world().visit.dead && !run.deathSeen;
        ++run.frames;
        sim::runFrame();
        run.deathSeen = sim::world().visit.dead;

        const std::int64_t cash = sim::world().visit.cash;
        ASSERT_GE(bankBalance, 0) << "from " << before.balance << " with cash " << cashBefore;
        if (!run.settings->credits) {
            ASSERT_EQ(creditAmount, before.credit) << "the debt changed with credits off";
        }
        ASSERT_GE(creditAmount, 0);
        debtMoves += creditAmount != before.credit ? 1 : 0;
        // The penalty comes last in the frame, after the transactions have
        // conserved the total: the cash it saw is what the total leaves. A save,
        // first in its frame, may have charged one week's interest on the debt the
        // frame began with.
        const std::int64_t weeksInterest = weeksInterestCents(*run.settings, before.credit);
        const auto cashBeforeDeath = [&](std::int64_t interest) {
            return totalBefore - interest - bankBalance + debtCents(creditAmount);
        };
        // A death that takes all the cash leaves the same cash either way: then the
        // debt tells whether the week was charged (for the count; the check is the same).
        const std::int64_t withoutInterest = afterDeath(deathNow, cashBeforeDeath(0));
        const bool charged =
            weeksInterest > 0 && cash == afterDeath(deathNow, cashBeforeDeath(weeksInterest)) &&
            (cash != withoutInterest || debtCents(creditAmount - before.credit) == weeksInterest);
        interestCharges += charged ? 1 : 0;
        const std::int64_t cashAtDeath = cashBeforeDeath(charged ? weeksInterest : 0);
        const std::int64_t expected = afterDeath(deathNow, cashAtDeath);
        moneyMoves += bankBalance != before.balance ? 1 : 0;
        deathLosses += cash < cashAtDeath ? 1 : 0;
        ASSERT_EQ(cash, expected) << "balance " << before.balance << " -> " << bankBalance
                                  << ", debt " << before.credit << " -> " << creditAmount
                                  << ", cash " << cashBefore << " -> " << cash
                                  << (deathNow ? ", a death" : "") << ", settings "
                                  << run.settings->name;
        checkHeldObjects();
    }

    // The cash a frame leaves: what the death penalty, in a frame of a new death,
    // leaves of the cash it saw.
    std::int64_t afterDeath(bool deathNow, std::int64_t cashAtDeath) const {
        return deathNow ? cashAtDeath - deathLoss(*run.settings, cashAtDeath) : cashAtDeath;
    }

    void checkHeldObjects() {
        sim::World& world = sim::world();
        ASSERT_TRUE(world.faults.empty()) << sim::faultText(world.faults.front());
        const sim::Holdings held = sim::holdings();
        ASSERT_LE(held.liveBlips, std::size_t{counterCount});
        // The game holds few task lists: each arrival's is released in its frame, so
        // every arrival finds one free and the player takes the teller scenario.
        ASSERT_EQ(held.heldTaskLists, 0u) << "a task list was kept past the frame that opened it";
        ASSERT_EQ(held.refusedTaskListOpens, 0) << "an arrival found no task list free";
        if (run.frames > 1) {
            ASSERT_LE(held.gameStrings, maxStringsPerFrame);
        }
        if (!run.promptCount) {
            run.promptCount = held.promptsMade;
        }
        ASSERT_EQ(held.promptsMade, *run.promptCount) << "prompts made while running";
        // The game's records of door changes and speech are not needed here and
        // would grow with every frame.
        world.sites.doorSets.clear();
        world.visit.spoken.clear();
    }

    // A restart keeps the money: the new run starts from the pair the run before
    // held, saved or not yet saved, so the total goes on unbroken.
    void restart(const DeathSettings& settings) {
        useSettings(settings);
        const Pair held{bankBalance, creditAmount};
        sim::restartScript();
        run = RunModel{};
        run.settings = &settings;
        playFrame(held);
        ASSERT_EQ(bankBalance, held.balance) << "the restart lost the balance the run before held";
        ASSERT_EQ(creditAmount, held.credit);
    }

    // Enough for the HUD's texts; start-up frames also name prompts and blips.
    static constexpr std::size_t maxStringsPerFrame = 8;
    RunModel run;
    long long moneyMoves = 0;      // frames in which the balance changed
    long long deathLosses = 0;     // deaths that cost cash
    long long debtMoves = 0;       // frames in which the debt changed
    long long interestCharges = 0; // frames in which a week's interest was charged
};

TEST_P(MoneyConservationTest, ARandomPlayerNeverMakesOrLosesMoneyButByDyingAndInterest) {
    const std::uint64_t baseSeed = randomSeed();
    const std::uint64_t seed = baseSeed + static_cast<std::uint64_t>(GetParam());
    const long long frames =
        countFromEnvironment("TELLER_RANDOM_FRAMES", defaultFrames * sessions) / sessions;
    SCOPED_TRACE(testing::Message() << "replay with TELLER_RANDOM_SEED=" << baseSeed
                                    << " (this session plays with seed " << seed << ")");
    const bool refusing = GetParam() % 2 == 0;
    std::printf("random player: seed %" PRIu64 " (TELLER_RANDOM_SEED=%" PRIu64
                "), %lld frames, a take above the cash %s\n",
                seed, baseSeed, frames, refusing ? "refused" : "takes all there is");
    sim::world().traceEnabled = false;
    sim::world().visit.overdrawnTake =
        refusing ? sim::OverdrawnTake::Refused : sim::OverdrawnTake::TakesAllThere;
    writeFile("Banking.dat", "50000 0");
    RandomPlayer player = makeRandomPlayer(seed);
    std::uniform_int_distribution<std::size_t> anySettings(0, settingsCases.size() - 1);
    useSettings(settingsCases[anySettings(player.random)]);
    attachLinked();
    bankBalance = 1;
    creditAmount = 1;
    playFrame(Pair{50000, 0});
    ASSERT_EQ(bankBalance, 50000);
    ASSERT_EQ(creditAmount, 0);

    long long restarts = 0;
    long long deaths = 0;
    long long completions = 0;
    std::int64_t largestBalance = 0;
    for (long long frame = 1; frame < frames; ++frame) {
        const PlayerAction action = takeRandomAction(player, restartEvery);
        if (action == PlayerAction::Restart) {
            ++restarts;
            restart(settingsCases[anySettings(player.random)]);
        } else {
            deaths += action == PlayerAction::Die ? 1 : 0;
            completions += action == PlayerAction::Complete ? 1 : 0;
            playFrame();
        }
        ASSERT_FALSE(HasFatalFailure()) << "at frame " << frame;
        largestBalance = std::max<std::int64_t>(largestBalance, bankBalance);
    }
    std::printf("random player: %lld restarts, %lld deaths (%lld cost cash), %lld completions, "
                "%lld balance changes, %lld debt changes (%lld interest charges), largest balance "
                "%" PRId64 " cents\n",
                restarts, deaths, deathLosses, completions, moneyMoves, debtMoves, interestCharges,
                largestBalance);
}

INSTANTIATE_TEST_SUITE_P(Sessions, MoneyConservationTest, ::testing::Range(0, sessions),
                         [](const ::testing::TestParamInfo<int>& session) {
                             return "Session" + std::to_string(session.param + 1) + "Of" +
                                    std::to_string(sessions);
                         });

} // namespace
