// The money prompts, with the balance set directly: what each moves, in which
// order, and what the game is asked to give and take.

#include "account/account.h"
#include "account/transactions.h"
#include "host/money_prompts.h"
#include "support/fixture.h"
#include "support/visit.h"
#include "ui/prompt_table.h"

#include <gmock/gmock.h>

#include <limits>
#include <tuple>

using ::testing::ElementsAreArray;

namespace sim {
// Read by GoogleTest for the rows' names in a failure.
void PrintTo(OverdrawnTake take, std::ostream* out) {
    *out << (take == OverdrawnTake::Refused ? "OverdrawnTakeRefused" : "OverdrawnTakeTakesAll");
}
} // namespace sim

namespace {

// The trace is searched by hash, so these two pick out the calls that pay the player and the calls
// that charge the player.
constexpr std::uint64_t giveCashNative = native::GiveCash;
constexpr std::uint64_t takeCashNative = native::TakeCash;
// 2147483647, the most a 32-bit balance can hold. Rows near it check that a deposit stops at the
// limit instead of wrapping to a negative balance.
constexpr std::int32_t maxCents = std::numeric_limits<std::int32_t>::max();

// Collects the first argument of the calls recorded for one native, in the order callsOf lists
// them. That order matters, because the rows compare the result element by element.
std::vector<std::uint64_t> amountsOf(std::uint64_t hash) {
    std::vector<std::uint64_t> amounts;
    for (const sim::TraceEntry& entry : sim::callsOf(hash)) {
        amounts.push_back(entry.args[0]);
    }
    return amounts;
}

// Widens a 32-bit value to a 64-bit argument without sign extension: -1 becomes 0xFFFFFFFF, not
// sixteen F digits. For maxCents, the one value passed here, the number stays the same.
std::uint64_t slot(std::int32_t value) {
    return static_cast<std::uint32_t>(value);
}

// One row: the money before, the prompts completed, and the money and native calls expected after.
// Balance, cash and the call amounts are all in cents. Rows are filled by position, so a new field
// or a changed order means editing each of them.
struct MoneyCase {
    const char* name;
    std::int32_t balance;
    std::int64_t cash;
    // The order in which completions are reported, which need not be the order in which they are
    // carried out. TenThenEverything lists the cash-out of everything first, yet expects 1000 to
    // be paid and then the 2000 left of 3000.
    std::vector<std::string> completed;
    std::int32_t balanceAfter;
    std::int64_t cashAfter;
    // An empty list means no call at all, which differs from a call with 0. EverythingAtZero
    // expects {0}, a payment of nothing that is still asked for, while TenShort expects {}.
    std::vector<std::uint64_t> given;
    // A deposit of nothing must not reach the game: CashInWithNoCash and CashInIntoAFullAccount
    // both expect an empty list here, not {0}.
    std::vector<std::uint64_t> taken;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// MoneyCase. Without it a failure would show the row as raw bytes.
void PrintTo(const MoneyCase& c, std::ostream* out) {
    *out << c.name;
}

// A prompt that names an amount ("Cash-out $10", "$300 credit") moves exactly that
// amount: a changed amount needs its text changed too, and the other way round.
TEST(MoneyPromptTest, APromptThatNamesAnAmountMovesIt) {
    // Walks the actions by number, so it relies on the values of MoneyAction running from 0 to
    // moneyActionCount - 1 without gaps.
    for (int i = 0; i < moneyActionCount; ++i) {
        const auto action = static_cast<MoneyAction>(i);
        const std::string text = promptText(moneyPromptOf(action));
        const std::size_t dollar = text.find('$');
        // A prompt without a dollar sign names no amount, so there is nothing to compare.
        if (dollar == std::string::npos) {
            continue;
        }
        // stoll stops at the first character that is not a digit, so "$300 credit" gives 300. A
        // thousands separator would cut the number short, and a dollar sign with no number behind
        // it would make stoll throw.
        const std::int64_t named = std::stoll(text.substr(dollar + 1));
        // The text is in dollars and the action in cents: "$10" must go with 1000.
        EXPECT_EQ(actionAmountCents(action), named * 100)
            << "\"" << text << "\" names $" << named
            << ": its amount in TELLER_TRANSACTIONS (src/account/transactions.h) and its text "
               "in TELLER_PROMPTS (src/ui/prompt_list.h) must agree";
    }
}

// The deposit menu open away from the counters, where all five options are offered.
// Every row runs against both answers the game may give to a take above the cash.
class TransactionTest
    : public GameTest,
      public ::testing::WithParamInterface<std::tuple<MoneyCase, sim::OverdrawnTake>> {
protected:
    // The order counts: the plug-in is attached before the visit, and the menu is opened at
    // counter 0 before the player is moved away. The frame at the end lets the plug-in run once
    // with the player at the new place before the row sets its money.
    void SetUp() override {
        GameTest::SetUp();
        attachLinked();
        // Both start at zero, so the frames of the set-up run without money or debt. The test body
        // then replaces the balance with the row's own; the debt stays 0.
        bankBalance = 0;
        creditAmount = 0;
        visitCounter(0);
        openDepositMenu();
        placePlayer(Vec3{});
        sim::runFrame();
    }
};

// Sets the row's money, reports its completions, plays a frame and compares. In every row balance
// plus cash is the same before and after, since these prompts only move money between the two:
// FiftyFrom19999 goes from 19999 and 0 to 14999 and 5000. A new row should keep that sum.
TEST_P(TransactionTest, MovesTheMoneyOfEachCompletedPrompt) {
    const MoneyCase& c = std::get<0>(GetParam());
    // The expected values are the same for both answers. That holds because no row expects a take
    // above the cash there is, so the game's answer to an overdrawn take must never show in the
    // result.
    sim::world().visit.overdrawnTake = std::get<1>(GetParam());
    bankBalance = c.balance;
    sim::world().visit.cash = c.cash;
    for (const std::string& text : c.completed) {
        // The assertion ends the row at the first prompt that cannot be completed, since the money
        // compared below would then mean nothing.
        ASSERT_TRUE(sim::completePrompt(text)) << text;
    }
    // One frame handles what was reported. In AllFiveInTableOrder the 100 in cash is deposited
    // first, making 30100; then 1000, 5000 and 20000 are paid out, and the last prompt pays the
    // 4100 that remains. Had the deposit come last, it would have taken the money just paid out as
    // well.
    sim::runFrame();
    // A cash-out is whole or not at all: 999 stays 999 when $10 is asked for, while 1000 goes to
    // 0. A deposit may be partial: with room for 647, a player holding 1000 keeps 353.
    EXPECT_EQ(bankBalance, c.balanceAfter) << "the specified amounts move the balance";
    EXPECT_EQ(sim::world().visit.cash, c.cashAfter);
    // Compares count, order and values together, so a payment split in two or made in another
    // order fails even when the totals agree.
    EXPECT_THAT(amountsOf(giveCashNative), ElementsAreArray(c.given))
        << "the specified amounts paid out, in cents";
    EXPECT_THAT(amountsOf(takeCashNative), ElementsAreArray(c.taken));
}

// More cash than a player can carry in practice, and more than the game was once
// asked for as "all of it".
const std::int64_t fortune = 1215752196;

// The cases keep their own copy of the specified amounts on purpose: $10, $50 and
// $200 in cents.
// A deposit asks the game to take exactly what it credits, and nothing when that is 0.
INSTANTIATE_TEST_SUITE_P(
    Rows, TransactionTest,
    ::testing::Combine(
        ::testing::Values(
            MoneyCase{"CashIn", 250, 734, {promptText(PromptKey::CashInAll)}, 984, 0, {}, {734}},
            MoneyCase{
                "CashInWithNoCash", 250, 0, {promptText(PromptKey::CashInAll)}, 250, 0, {}, {}},
            MoneyCase{"TenShort", 999, 0, {promptText(PromptKey::CashOut10)}, 999, 0, {}, {}},
            MoneyCase{"TenExact", 1000, 0, {promptText(PromptKey::CashOut10)}, 0, 1000, {1000}, {}},
            MoneyCase{
                "TwoHundredShort", 19999, 0, {promptText(PromptKey::CashOut200)}, 19999, 0, {}, {}},
            MoneyCase{"FiftyFrom19999",
                      19999,
                      0,
                      {promptText(PromptKey::CashOut50)},
                      14999,
                      5000,
                      {5000},
                      {}},
            MoneyCase{"TwoHundredExact",
                      20000,
                      5,
                      {promptText(PromptKey::CashOut200)},
                      0,
                      20005,
                      {20000},
                      {}},
            MoneyCase{"EverythingAtZero", 0, 0, {promptText(PromptKey::CashOutAll)}, 0, 0, {0}, {}},
            MoneyCase{"TenThenEverything",
                      3000,
                      0,
                      {promptText(PromptKey::CashOutAll), promptText(PromptKey::CashOut10)},
                      0,
                      3000,
                      {1000, 2000},
                      {}},
            MoneyCase{"AllFiveInTableOrder",
                      30000,
                      100,
                      {promptText(PromptKey::CashOutAll), promptText(PromptKey::CashOut200),
                       promptText(PromptKey::CashOut50), promptText(PromptKey::CashOut10),
                       promptText(PromptKey::CashInAll)},
                      0,
                      30100,
                      {1000, 5000, 20000, 4100},
                      {100}},
            // A full account credits only what fits and takes exactly that.
            MoneyCase{"CashInFillsTheAccount",
                      maxCents - 647,
                      1000,
                      {promptText(PromptKey::CashInAll)},
                      maxCents,
                      353,
                      {},
                      {647}},
            MoneyCase{"CashInIntoAFullAccount",
                      maxCents,
                      500,
                      {promptText(PromptKey::CashInAll)},
                      maxCents,
                      500,
                      {},
                      {}},
            MoneyCase{"CashInThatJustFits",
                      maxCents - 1000,
                      1000,
                      {promptText(PromptKey::CashInAll)},
                      maxCents,
                      0,
                      {},
                      {1000}},
            MoneyCase{"CashInIntoANegativeBalance",
                      -250,
                      100,
                      {promptText(PromptKey::CashInAll)},
                      -150,
                      0,
                      {},
                      {100}},
            MoneyCase{"CashInAFortune",
                      0,
                      fortune,
                      {promptText(PromptKey::CashInAll)},
                      static_cast<std::int32_t>(fortune),
                      0,
                      {},
                      {static_cast<std::uint64_t>(fortune)}},
            // A debt from a loaded save file is not paid out as negative cash.
            MoneyCase{"EverythingOfANegativeBalance",
                      -250,
                      100,
                      {promptText(PromptKey::CashOutAll)},
                      -250,
                      100,
                      {},
                      {}},
            MoneyCase{"EverythingOfTheLargestBalance",
                      maxCents,
                      0,
                      {promptText(PromptKey::CashOutAll)},
                      0,
                      maxCents,
                      {slot(maxCents)},
                      {}}),
        ::testing::Values(sim::OverdrawnTake::Refused, sim::OverdrawnTake::TakesAllThere)),
    [](const auto& param) {
        // Each row is run twice, and GoogleTest needs unique names made of letters, digits and
        // underscores. The suffix tells the two apart, as in CashIn_OverdrawnTakeRefused and
        // CashIn_OverdrawnTakeTakesAll.
        const bool refused = std::get<1>(param.param) == sim::OverdrawnTake::Refused;
        return std::string(std::get<0>(param.param).name) +
               (refused ? "_OverdrawnTakeRefused" : "_OverdrawnTakeTakesAll");
    });

// One row of the credit menu. The units differ: credit and creditAfter are in dollars, cash and
// cashAfter in cents, so a credit of 300 adds 30000 to the cash.
struct CreditCase {
    const char* name;
    bool creditsOn; // Banks.ini's OFFER_CREDITS
    std::int32_t credit;
    std::int64_t cash;
    // These are reported together before a single frame, so a later prompt meets the debt as an
    // earlier one left it.
    std::vector<std::string> completed;
    std::int32_t creditAfter;
    std::int64_t cashAfter;
};

// Kept beside CreditCase for the same lookup as the printer of MoneyCase.
void PrintTo(const CreditCase& c, std::ostream* out) {
    *out << c.name;
}

// The credit menu's rows, their completions reported whether or not the menu
// offers them: each checks for itself what it may do.
class CreditTest : public GameTest, public ::testing::WithParamInterface<CreditCase> {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // A row with creditsOn false writes no file, so it runs on the default setting, and the
        // CreditsOff rows expect that to be off.
        if (GetParam().creditsOn) {
            writeFile("Banks.ini", "[CREDIT]\nOFFER_CREDITS=1\n");
        }
        // Attached only after the file is in place, so that the plug-in cannot read its settings
        // before the row's are there.
        attachLinked();
        // An arbitrary balance other than zero, so that a credit wrongly booked to the account, or
        // a debt wrongly paid from it, would show.
        bankBalance = 777;
        sim::runFrame();
    }
};

// Uses forceCompletion where the deposit test uses completePrompt, because no menu is opened here.
// What is tested is the check made when a completion is acted on, not whether the prompt is shown.
TEST_P(CreditTest, ACreditOnlyWithoutADebtAndPayingOffTakesAndClearsTheWholeDebt) {
    const CreditCase& c = GetParam();
    creditAmount = c.credit;
    sim::world().visit.cash = c.cash;
    for (const std::string& text : c.completed) {
        ASSERT_TRUE(sim::forceCompletion(text)) << text;
    }
    // Prompts completed together must not act on stale values. After a credit of 300 the second
    // credit finds a debt and pays nothing; after a pay-off the weekly rate finds no debt and
    // leaves the cash at 10000.
    sim::runFrame();
    // The weekly rate lowers a debt of 300 to 270 for 3000 cents. A debt of 30000000 dollars would
    // be 3000000000 cents, more than 32 signed bits hold, and must stay as it is rather than be
    // paid off at a wrapped price.
    EXPECT_EQ(creditAmount, c.creditAfter);
    // Paying off 300 costs 30000 cents: 40000 leaves 10000, while 29999 is one cent short and
    // nothing is taken.
    EXPECT_EQ(sim::world().visit.cash, c.cashAfter);
    EXPECT_EQ(bankBalance, 777) << "credits never touch the balance";
}

// The cases keep their own copy of the specified credits on purpose, in dollars.
INSTANTIATE_TEST_SUITE_P(
    Rows, CreditTest,
    ::testing::Values(
        CreditCase{"ThreeHundred", true, 0, 0, {promptText(PromptKey::Credit300)}, 300, 30000},
        CreditCase{"TwoCreditsOnlyTheFirstPaysOut",
                   true,
                   0,
                   0,
                   {promptText(PromptKey::Credit300), promptText(PromptKey::Credit1000)},
                   300,
                   30000},
        CreditCase{
            "NoCreditBesideADebt", true, 1000, 5, {promptText(PromptKey::Credit5000)}, 1000, 5},
        CreditCase{"PayOff", true, 300, 40000, {promptText(PromptKey::PayOffDebt)}, 0, 10000},
        CreditCase{
            "PayOffShortOfCash", true, 300, 29999, {promptText(PromptKey::PayOffDebt)}, 300, 29999},
        CreditCase{"PayOffANegativeDebtAsksNothing",
                   true,
                   -5,
                   100,
                   {promptText(PromptKey::PayOffDebt)},
                   -5,
                   100},
        CreditCase{"PayOffADebtBeyondCents",
                   true,
                   30000000,
                   2000000000,
                   {promptText(PromptKey::PayOffDebt)},
                   30000000,
                   2000000000},
        CreditCase{"WeeklyRate", true, 300, 3000, {promptText(PromptKey::PayWeeklyRate)}, 270, 0},
        CreditCase{"PayOffThenARateTheSameFrame",
                   true,
                   300,
                   40000,
                   {promptText(PromptKey::PayOffDebt), promptText(PromptKey::PayWeeklyRate)},
                   0,
                   10000},
        CreditCase{"CreditsOffNoCredit", false, 0, 0, {promptText(PromptKey::Credit300)}, 0, 0},
        CreditCase{"CreditsOffNoPayOff",
                   false,
                   300,
                   40000,
                   {promptText(PromptKey::PayOffDebt)},
                   300,
                   40000},
        CreditCase{"CreditsOffNoRate",
                   false,
                   300,
                   40000,
                   {promptText(PromptKey::PayWeeklyRate)},
                   300,
                   40000}),
    [](const auto& param) { return std::string(param.param.name); });

} // namespace
