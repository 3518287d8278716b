// A visit to the bank as a player makes it: the clerk, the walk, the menus, the
// money, the thanks line and the balance on the HUD.

#include "host/main_loop.h"
#include "sim/sim.h"
#include "support/fixture.h"
#include "support/log_lines.h"
#include "support/visit.h"
#include "ui/counter_menu.h"
#include "ui/prompt_table.h"

#include <gmock/gmock.h>

#include <cmath>

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAreArray;

namespace {

// Plays visits to the bank frame by frame in a simulated game and compares the prompts, the cash,
// the player's task and the HUD with what a player should see. A test sets the world first
// (position, target, cash), then runs frames or completes a prompt, and reads the result back from
// the same world. Many checks depend on the exact frame, since menus and the balance readout
// follow an action one frame later. The parameterised suites reuse the same set-up for refused
// targets and for the balance at which each option appears.
class VisitTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // Not story mode's 0: the targeting natives must be given the id the game answers.
        sim::world().player.playerId = 5;
        // Comes after the player id is set, so that the module does not run a frame with the old
        // id.
        loadModule();
    }
    // The first counter, the same one that standAtCounter(0), targetClerk(0) and visitCounter(0)
    // use.
    const sim::BankCounter& counterA() { return sim::bankCounters()[0]; }
};

// Adds "Back" to the options given, since the deposit menu shows it whatever the balance and the
// cash are.
std::vector<std::string> depositMenu(std::initializer_list<const char*> options) {
    std::vector<std::string> texts(options.begin(), options.end());
    texts.push_back(promptText(PromptKey::Back));
    return texts;
}

TEST_F(VisitTest, AFullVisitAsThePlayerSeesIt) {
    standAtCounter(0);
    sim::runFrame();
    // Standing at the counter is enough for the readout, but the prompt needs a targeted clerk.
    EXPECT_THAT(sim::offeredTexts(), IsEmpty());
    EXPECT_EQ(sim::hudShown().balance, "$0");

    targetClerk(0);
    sim::runFrame();
    const auto atClerk = sim::offeredPrompts();
    ASSERT_EQ(atClerk.size(), 1u);
    EXPECT_EQ(atClerk[0].text, promptText(PromptKey::Banking));
    EXPECT_EQ(atClerk[0].control, "INPUT_SPRINT");
    EXPECT_EQ(atClerk[0].group, counterA().clerkPromptGroup);

    complete(promptText(PromptKey::Banking));
    // The target is dropped so that the clerk cannot bring up "Banking" during the walk, where the
    // loop expects no prompt at all.
    sim::stopTargeting();
    EXPECT_EQ(sim::world().visit.playerTask.activity, sim::Activity::Walking);
    int walked = 0;
    // Ends at the frame in which the scenario starts. If that does not happen within 200 frames,
    // the ASSERT on the activity below stops the test.
    for (; walked < 200; ++walked) {
        sim::runFrame();
        if (sim::world().visit.playerTask.activity == sim::Activity::Scenario) {
            break;
        }
        EXPECT_THAT(sim::offeredTexts(), IsEmpty()) << "while walking";
    }
    // Guards against a player who is put at the counter at once instead of walking there.
    EXPECT_GT(walked, 5) << "the player should have walked up to the counter";
    const sim::PlayerTask& task = sim::world().visit.playerTask;
    ASSERT_EQ(task.activity, sim::Activity::Scenario);
    EXPECT_EQ(task.scenario, sim::gameHash("WORLD_HUMAN_VAL_BANKTELLER"));
    // Compares the bits and not the values, so the stand spot has to reach the game without the
    // least rounding.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(task.point.x),
              std::bit_cast<std::uint32_t>(counterA().standSpot.x));
    EXPECT_EQ(task.heading, 198.0f);
    EXPECT_THAT(sim::offeredTexts(), IsEmpty()) << "the main menu opens from the next frame";

    sim::runFrame();
    EXPECT_THAT(offeredOnControls(), UnorderedElementsAreArray(menuOnControls(mainMenuOrder)));

    // Cash is counted in cents: 25000 is the $250 that the readout shows after the cash-in.
    sim::world().visit.cash = 25000;
    openDepositMenu();
    // The main menu was shown before "Deposits" was acted on; the deposit menu joins it.
    std::vector<std::string> mainAndCashIn = menuTexts(mainMenuOrder);
    mainAndCashIn.emplace_back(promptText(PromptKey::CashInAll));
    EXPECT_THAT(sim::offeredTexts(), UnorderedElementsAreArray(mainAndCashIn));
    sim::runFrame();
    EXPECT_THAT(sim::offeredTexts(),
                UnorderedElementsAreArray(depositMenu({promptText(PromptKey::CashInAll)})));

    complete(promptText(PromptKey::CashInAll));
    // The money moves as soon as the prompt is completed; the readout needs another frame to
    // follow.
    EXPECT_EQ(sim::world().visit.cash, 0);
    EXPECT_EQ(sim::hudShown().balance, "$0") << "the readout lags one frame behind";
    sim::runFrame();
    EXPECT_EQ(sim::hudShown().balance, "$250");
    EXPECT_THAT(sim::offeredTexts(),
                UnorderedElementsAreArray(depositMenu(
                    {promptText(PromptKey::CashOut10), promptText(PromptKey::CashOut50),
                     promptText(PromptKey::CashOut200), promptText(PromptKey::CashOutAll)})));

    // The two cash-outs take 20000 and 5000 cents, together the whole 25000, so the balance ends
    // at exactly $0 and the cash is back where it began.
    complete(promptText(PromptKey::CashOut200));
    complete(promptText(PromptKey::CashOut50));
    EXPECT_EQ(sim::world().visit.cash, 25000);
    sim::runFrame();
    EXPECT_EQ(sim::hudShown().balance, "$0");

    // "Back" goes up one level at a time: from the deposit menu to the main menu, with the player
    // still at the counter, and from there out of the visit, which ends the task.
    complete(promptText(PromptKey::Back));
    sim::runFrame();
    EXPECT_THAT(sim::offeredTexts(), UnorderedElementsAreArray(menuTexts(mainMenuOrder)));
    EXPECT_EQ(sim::world().visit.playerTask.activity, sim::Activity::Scenario);
    complete(promptText(PromptKey::Back));
    EXPECT_EQ(sim::world().visit.playerTask.activity, sim::Activity::None);
    sim::runFrame();
    EXPECT_THAT(sim::offeredTexts(), IsEmpty());
    // Returning to the main menu is not a new arrival, so the thanks line was spoken once in the
    // whole visit.
    EXPECT_EQ(sim::world().visit.spoken.size(), 1u);
}

// The story's epilogue gives the player a new character; the old handle stands
// nowhere and takes no task. Within one save interval the bank serves the new one.
TEST_F(VisitTest, ANewCharacterIsServedWithinOneSaveInterval) {
    standAtCounter(0);
    sim::runFrames(autosaveInterval + 5);
    ASSERT_EQ(sim::hudShown().balance, "$0");

    sim::changePlayerCharacter();
    // Gives the bank the one interval it may take to notice the new character.
    sim::runFrames(autosaveInterval);
    EXPECT_EQ(sim::hudShown().balance, "$0") << "the readout at the counter";
    // Counted only now, because calls with the old handle are allowed until the change is noticed.
    // From here on the count must not grow.
    const std::int64_t staleCalls = sim::world().player.formerPedCalls;
    visitCounter(0);
    openDepositMenu();
    deposit(2000);
    sim::runFrame();
    EXPECT_EQ(sim::hudShown().balance, "$20");
    EXPECT_EQ(sim::world().player.formerPedCalls, staleCalls) << "nothing asked of the old one";
    // Exactly one line: the change is reported once and not again at later saves.
    EXPECT_EQ(logLinesStartingWith(workDir, "The game gave the player a new character"), 1);
}

// A target that must be refused. Each case breaks a single condition and keeps the other two
// right: not targeted, another model, or not a ped.
struct TargetCase {
    const char* name;
    bool targeting;
    bool isPed;
    const char* model;
};

// GoogleTest finds this by its name and argument type, so it has to stay in the same namespace as
// TargetCase. Without it a failure would print the raw bytes of the struct.
void PrintTo(const TargetCase& c, std::ostream* out) {
    *out << c.name;
}

class ClerkCheckTest : public VisitTest, public ::testing::WithParamInterface<TargetCase> {};

TEST_P(ClerkCheckTest, OnlyATargetedBankClerkBringsUpBanking) {
    const TargetCase& c = GetParam();
    standAtCounter(0);
    // Placed where the clerk belongs, so the position cannot be the reason for the refusal.
    const Entity entity = sim::addPed(sim::gameHash(c.model), counterA().anchor, c.isPed);
    if (c.targeting) {
        sim::targetEntity(entity);
    }
    sim::runFrames(2);
    EXPECT_TRUE(isNotOffered(promptText(PromptKey::Banking)));
    // A prompt that is hidden but could still be completed would pass the check above; this one
    // rules it out.
    EXPECT_FALSE(sim::completePrompt(promptText(PromptKey::Banking)));
}

// The case's name becomes part of the test's name, so it may hold only letters, digits and
// underscores and must not occur twice.
INSTANTIATE_TEST_SUITE_P(
    Refusals, ClerkCheckTest,
    ::testing::Values(TargetCase{"NothingTargeted", false, true, "S_M_M_BankClerk_01"},
                      TargetCase{"AnotherModel", true, true, "A_M_M_Valtownfolk_01"},
                      TargetCase{"AnObjectOfTheClerksModel", true, false, "S_M_M_BankClerk_01"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(VisitTest, AClerkAwayFromTheCountersIsServedTooAndTheOfferEndsWithTheTarget) {
    // The ped stands at the origin, away from the counters: the model and the targeting decide,
    // not the place.
    const Entity clerk = sim::addPed(sim::gameHash("S_M_M_BankClerk_01"), Vec3{}, true);
    sim::targetEntity(clerk);
    sim::runFrame();
    ASSERT_TRUE(isOffered(promptText(PromptKey::Banking)));
    sim::stopTargeting();
    sim::runFrame();
    EXPECT_TRUE(isNotOffered(promptText(PromptKey::Banking)));
}

// Moves one coordinate a float step at a time while the measured distance stays
// below the goal; returns true on meeting it exactly.
bool approach(Vec3& p, float Vec3::*axis, const Vec3& spot, float distance) {
    // The limit keeps the search finite when the goal cannot be met. On overshoot p keeps the last
    // point below the goal, so the search along the next axis goes on from there.
    for (int step = 0; step < 100000; ++step) {
        Vec3 next = p;
        next.*axis = std::nextafter(p.*axis, 1e9f);
        const float measured = sim::gameDistance(next, spot);
        if (measured > distance) {
            return false;
        }
        // Stored before the comparison, so that p is the exact point when the function returns
        // true.
        p = next;
        if (measured == distance) {
            return true;
        }
    }
    return false;
}

// A point at exactly this measured distance from the stand spot: x just short of
// it, then y and z nudged up a float step at a time.
Vec3 atDistance(const Vec3& spot, float distance) {
    Vec3 p = spot;
    // At a large coordinate one float step of x can be too coarse to hit the distance. Starting
    // just short of it leaves the rest to y and z, whose first steps hardly change the distance:
    // 0.01 sideways at 0.7 adds only about 0.00007.
    p.x = std::nextafter(spot.x + distance, -1e9f);
    if (sim::gameDistance(p, spot) == distance || approach(p, &Vec3::y, spot, distance) ||
        approach(p, &Vec3::z, spot, distance)) {
        return p;
    }
    // The sign that no point was found. The distance is then 0, so the caller's ASSERT on the
    // exact distance fails instead of testing the wrong point.
    return spot;
}

TEST_F(VisitTest, ArrivalIsWithinPointSevenOfTheStandSpot) {
    struct Case {
        float distance;
        bool arrives;
    };
    // 0.7 itself still counts as arrived and the very next float above it does not, which fixes
    // the limit as inclusive.
    const Case cases[] = {{0.7f, true}, {std::nextafter(0.7f, 1.0f), false}};
    sim::world().visit.walkStepPerFrame = 0.0f; // the player stays where placed
    for (const Case& c : cases) {
        const Vec3 p = atDistance(counterA().standSpot, c.distance);
        ASSERT_EQ(sim::gameDistance(p, counterA().standSpot), c.distance);
        placePlayer(p);
        targetClerk(0);
        sim::runFrame();
        complete(promptText(PromptKey::Banking));
        sim::stopTargeting();
        sim::runFrames(3);
        EXPECT_EQ(sim::offered(promptText(PromptKey::Deposits)), c.arrives) << c.distance;
        // Only an arrival opened a menu, so only then is there a "Back" to complete. It closes the
        // menu again before the next case asks for "Banking".
        if (c.arrives) {
            complete(promptText(PromptKey::Back));
        }
    }
}

TEST_F(VisitTest, TheThanksLineIsSpokenOncePerArrivalWhenTheGameAllows) {
    sim::world().visit.speechBusy = 1;
    visitCounter(0);
    sim::runFrames(5);
    EXPECT_THAT(sim::world().visit.spoken, IsEmpty());

    // The line was held back and not dropped: once speech is free it comes, and then only once in
    // five frames.
    sim::world().visit.speechBusy = 0;
    sim::runFrames(5);
    ASSERT_EQ(sim::world().visit.spoken.size(), 1u);
    const sim::SpokenLine& line = sim::world().visit.spoken[0];
    EXPECT_EQ(line.text, "PLAYER_SHOP_THANKS_NEUTRAL");
    // Compares the slots 1 to 7, as the end of the range is exclusive; slot 0 is left out.
    EXPECT_THAT(
        std::vector<std::uint64_t>(line.slots + 1, line.slots + 8),
        ElementsAre(0u, 0xFFFFFFFFu, 0x67F3AB43u, 0xFFFFFFFFu, 1u, 0xFFFFFFFFu, 0xFFFFFFFFu));

    // At the counter the open menu keeps "Banking" back; once the menu is closed it
    // starts a new approach and a new thanks.
    targetClerk(0);
    sim::runFrame();
    EXPECT_FALSE(sim::offered(promptText(PromptKey::Banking)));
    complete(promptText(PromptKey::Back));
    sim::runFrame();
    complete(promptText(PromptKey::Banking));
    // The player already stands on the spot, so one choice starts both the walk and the scenario
    // with no frames of walking between them.
    EXPECT_EQ(sim::callsOf(native::WalkToPoint).size(), 1u) << "a new walk";
    EXPECT_EQ(sim::callsOf(native::ScenarioAtPoint).size(), 1u) << "already there: a new scenario";
    sim::stopTargeting();
    sim::runFrames(3);
    EXPECT_TRUE(isOffered(promptText(PromptKey::Deposits)));
    EXPECT_EQ(sim::world().visit.spoken.size(), 2u);
}

// Balance and cash are in cents, and offered is the complete menu they must give. With 19999 the
// $10 and $50 options are there, as 1000 and 5000 are covered, but $200 is not, as it needs 20000.
struct LimitCase {
    std::int64_t balance;
    std::int64_t cash;
    std::vector<std::string> offered;
};

void PrintTo(const LimitCase& c, std::ostream* out) {
    *out << "balance " << c.balance << " cents, cash " << c.cash << " cents";
}

class BalanceRuleTest : public VisitTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(BalanceRuleTest, AtACounterOnlyWhatCanBeCoveredIsOffered) {
    const LimitCase& c = GetParam();
    visitCounter(0);
    openDepositMenu();
    if (c.balance > 0) {
        deposit(c.balance);
    }
    // Set after the deposit, because the deposit itself changes the cash. This way the case
    // decides whether "CashInAll" is offered.
    sim::world().visit.cash = c.cash;
    sim::runFrame();
    EXPECT_THAT(sim::offeredTexts(), UnorderedElementsAreArray(c.offered))
        << "the specified balance rule: $10, $50 and $200 each at least that balance, "
           "everything above 0, the cash-in some cash";
}

// The thresholds keep their own copy of the specified amounts on purpose.
INSTANTIATE_TEST_SUITE_P(
    Thresholds, BalanceRuleTest,
    ::testing::Values(
        LimitCase{0, 0, {promptText(PromptKey::Back)}},
        LimitCase{0, 1, depositMenu({promptText(PromptKey::CashInAll)})},
        LimitCase{999, 0, depositMenu({promptText(PromptKey::CashOutAll)})},
        LimitCase{
            1000, 0,
            depositMenu({promptText(PromptKey::CashOut10), promptText(PromptKey::CashOutAll)})},
        LimitCase{
            4999, 0,
            depositMenu({promptText(PromptKey::CashOut10), promptText(PromptKey::CashOutAll)})},
        LimitCase{5000, 0,
                  depositMenu({promptText(PromptKey::CashOut10), promptText(PromptKey::CashOut50),
                               promptText(PromptKey::CashOutAll)})},
        LimitCase{19999, 0,
                  depositMenu({promptText(PromptKey::CashOut10), promptText(PromptKey::CashOut50),
                               promptText(PromptKey::CashOutAll)})},
        LimitCase{20000, 7,
                  depositMenu({promptText(PromptKey::CashInAll), promptText(PromptKey::CashOut10),
                               promptText(PromptKey::CashOut50), promptText(PromptKey::CashOut200),
                               promptText(PromptKey::CashOutAll)})}),
    [](const ::testing::TestParamInfo<LimitCase>& limit) {
        // Gives names such as "Balance999cCash0c". Both numbers are needed to keep the names
        // apart, and they must not be negative, as a minus sign is not allowed in a test's name.
        return "Balance" + std::to_string(limit.param.balance) + "cCash" +
               std::to_string(limit.param.cash) + "c";
    });

TEST_F(VisitTest, AwayFromTheCountersTheOpenMenuOffersEveryOptionAndNoReadout) {
    visitCounter(0);
    openDepositMenu();
    // Moves the player with the deposit menu still open, so the menu goes on without a counter
    // nearby.
    placePlayer(Vec3{});
    sim::runFrame();
    // Away from a counter the balance does not filter the options, so cash-outs that an empty
    // account cannot cover are on offer too.
    EXPECT_THAT(sim::offeredTexts(), UnorderedElementsAreArray(menuTexts(depositMenuOrder)));
    EXPECT_EQ(sim::hudShown(), sim::HudShown{});
    const sim::VisitWorld& visit = sim::world().visit;
    EXPECT_EQ(visit.dictionaryQueries + visit.dictionaryRequests + visit.dictionaryReleases, 0);

    // A fixed cash-out the balance cannot cover does nothing.
    complete(promptText(PromptKey::CashOut10));
    // The balance is 0 and the option needs 1000 cents. Here the amount is checked when the prompt
    // is completed, since the menu did not hide it.
    EXPECT_EQ(sim::world().visit.cash, 0);
}

} // namespace
