// Credits switched on in Banks.ini, played at a counter as a player would: the
// menus and their controls, one credit at a time, the exact takes of paying off
// and of a rate, the debt line, the game's toasts and the player's statement.

#include "account/account.h"
#include "account/transactions.h"
#include "native/game_date.h"
#include "native/invoke.h"
#include "sim/game_folder.h"
#include "support/fixture.h"
#include "support/log_lines.h"
#include "support/visit.h"
#include "ui/prompt_table.h"
#include "ui/prompts.h"
#include "ui/shown_texts.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <limits>

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAreArray;

namespace {

// Plays credits through the simulated game: a test writes Banks.ini, attaches the script, visits a
// counter, completes prompts and then checks the offers, the cash natives called, the toasts, the
// statement and the save file. The state under test is global (creditAmount, bankBalance,
// interestDueDay and sim::world()), so startWith has to run before inCreditMenuWith, which relies
// on the main menu being open. Offers follow debt and cash only once a frame has run, which is why
// tests run a frame between changing either and looking at the prompts. Debts are whole dollars,
// while cash and the balance are cents.
constexpr const char* creditsOn = "[CREDIT]\nOFFER_CREDITS=1\n";
// The most a signed 32-bit amount of cents can hold: 2147483647, or $21,474,836.47.
constexpr std::int32_t maxCents = std::numeric_limits<std::int32_t>::max();

// What the prompt shows at this start: its amount follows Banks.ini.
std::string text(PromptKey key) {
    return shownPromptText(key);
}

// Pairs the text with the control from the prompt table, so a right text on a wrong control fails
// the comparison too.
std::string onControl(PromptKey key) {
    return textOnControl(text(key), promptSpec(key).control);
}

// Collects the first argument of each traced call in call order. A match such as
// ElementsAre(30000u) therefore proves both the amount and that the native was called exactly once
// since the trace was last cleared.
std::vector<std::uint64_t> amountsOf(std::uint64_t hash) {
    std::vector<std::uint64_t> amounts;
    for (const sim::TraceEntry& entry : sim::callsOf(hash)) {
        amounts.push_back(entry.args[0]);
    }
    return amounts;
}

// Text and sound are joined so that one comparison checks both, as in "Bank Debt Repaid $330
// (Transaction_Positive)".
std::vector<std::string> toastTexts() {
    std::vector<std::string> texts;
    for (const sim::FeedToast& toast : sim::world().visit.toasts) {
        texts.push_back(toast.text + " (" + toast.sound + ")");
    }
    return texts;
}

// The player stands at Valentine's counter in the main menu, on 14 May 1899.
class CreditsTest : public GameTest {
protected:
    // The order matters: Banks.ini must be in place before the script attaches, and the balance
    // and debt are assigned after attaching so that each test starts from $50 and no debt.
    void startWith(const std::string& banksIni) {
        writeFile("Banks.ini", banksIni);
        sim::setDate(1899, 5, 14);
        attachLinked();
        bankBalance = 5000;
        creditAmount = 0;
        visitCounter(0);
    }
    void SetUp() override { GameTest::SetUp(); }
    void openCreditMenu() { complete(text(PromptKey::Credits)); }
    // Cash and debt set in the credit menu; the next frame offers by them.
    void inCreditMenuWith(std::int32_t debt, std::int64_t cash) {
        // The menu is opened first because "Credits" is completed from the main menu; the debt and
        // cash are then swapped underneath it.
        openCreditMenu();
        creditAmount = debt;
        sim::setCash(cash);
        sim::runFrame();
        // Dropping the trace here leaves amountsOf with just the calls made by the test's own
        // later steps.
        sim::world().trace.clear();
    }
    // Cuts each matching log line at "Statement, ", so whatever the log writes in front of it does
    // not affect the comparison. The lines keep their order in the log.
    std::vector<std::string> statementLines() {
        std::vector<std::string> lines;
        for (const std::string& line : logLines(workDir)) {
            if (line.find("Statement, ") != std::string::npos) {
                lines.push_back(line.substr(line.find("Statement, ")));
            }
        }
        return lines;
    }
};

TEST_F(CreditsTest, TheMainMenuLeadsToTheCreditMenuAndBackAgain) {
    startWith(creditsOn);
    EXPECT_THAT(offeredOnControls(), UnorderedElementsAreArray({onControl(PromptKey::Deposits),
                                                                onControl(PromptKey::Credits),
                                                                onControl(PromptKey::Back)}));
    openCreditMenu();
    EXPECT_THAT(sim::offeredTexts(),
                ElementsAre(text(PromptKey::Back), text(PromptKey::Credit300),
                            text(PromptKey::Credit1000), text(PromptKey::Credit5000)))
        << "at once, in registration order, and not beside \"Credits\" on the same control";
    complete(text(PromptKey::Back));
    // Returning to the main menu is checked one frame later, unlike the credit menu above, whose
    // prompts must be there at once.
    sim::runFrame();
    EXPECT_THAT(sim::offeredTexts(),
                UnorderedElementsAreArray(menuTexts(mainMenuWithCreditsOrder)));
    complete(text(PromptKey::Back));
    sim::runFrame();
    EXPECT_THAT(sim::offeredTexts(), IsEmpty()) << "a second Back closes the menu";
}

// What the credit menu offers by the debt and the cash on hand, in cents. The
// cases keep their own copy of the default rate on purpose: 10% of the debt.
struct OfferCase {
    const char* name;
    // In whole dollars, unlike the cash below: a debt of 300 takes 30000 cents to pay off.
    std::int32_t debt;
    std::int64_t cash;
    std::vector<PromptKey> offered;
};

// GoogleTest finds this by argument type and prints the case's name in failures instead of the
// struct's raw bytes.
void PrintTo(const OfferCase& c, std::ostream* out) {
    *out << c.name;
}

class CreditMenuOfferTest : public CreditsTest, public ::testing::WithParamInterface<OfferCase> {};

TEST_P(CreditMenuOfferTest, OffersTheCreditsOrOneWayOfPaying) {
    const OfferCase& c = GetParam();
    startWith(creditsOn);
    inCreditMenuWith(c.debt, c.cash);
    std::vector<std::string> wanted;
    for (PromptKey key : c.offered) {
        wanted.push_back(onControl(key));
    }
    // The order is ignored but the set is exact, so a prompt too many fails as well: paying off
    // and paying a rate may not be offered side by side.
    EXPECT_THAT(offeredOnControls(), UnorderedElementsAreArray(wanted));
}

// With a debt of $300 the rate is $30, so the edges lie at 30000 cents (pay off) and 3000 cents
// (pay a rate), each tried exactly and one cent short. A debt of $30,000,000 is 3000000000 cents,
// above maxCents, but its rate of 300000000 cents fits. For the largest debt even the rate,
// $214,748,365, is too many cents.
INSTANTIATE_TEST_SUITE_P(
    DebtAndCash, CreditMenuOfferTest,
    ::testing::Values(
        OfferCase{
            "NoDebt",
            0,
            0,
            {PromptKey::Credit300, PromptKey::Credit1000, PromptKey::Credit5000, PromptKey::Back}},
        OfferCase{"CashCoversTheDebtExactly", 300, 30000, {PromptKey::PayOffDebt, PromptKey::Back}},
        OfferCase{"CashShortOfTheDebtCoversARate",
                  300,
                  29999,
                  {PromptKey::PayWeeklyRate, PromptKey::Back}},
        OfferCase{
            "CashCoversTheRateExactly", 300, 3000, {PromptKey::PayWeeklyRate, PromptKey::Back}},
        OfferCase{"CashShortOfARate", 300, 2999, {PromptKey::Back}},
        // More than a 32-bit take of cash: never paid off in one; a rate still is.
        OfferCase{
            "ADebtBeyondOneTake", 30000000, maxCents, {PromptKey::PayWeeklyRate, PromptKey::Back}},
        OfferCase{"ARateBeyondOneTake",
                  std::numeric_limits<std::int32_t>::max(),
                  maxCents,
                  {PromptKey::Back}},
        // Only an edited save file holds a negative credit: no credit, nothing to pay.
        OfferCase{"ANegativeCredit", -5, 100000, {PromptKey::Back}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(CreditsTest, ACreditPaysOutOnceAndShowsEverywhere) {
    startWith(creditsOn);
    inCreditMenuWith(0, 0);
    complete(text(PromptKey::Credit300));
    EXPECT_EQ(sim::world().visit.cash, 30000);
    EXPECT_EQ(creditAmount, 300);
    EXPECT_EQ(bankBalance, 5000) << "a credit goes to the cash, not to the balance";
    EXPECT_THAT(amountsOf(native::GiveCash), ElementsAre(30000u));
    EXPECT_THAT(toastTexts(), ElementsAre("Bank Loan Received $300 (Transaction_Negative)"));
    EXPECT_THAT(statementLines(),
                ElementsAre("Statement, 14 May 1899: credit of $300 taken; debt $300"));
    EXPECT_EQ(interestDueDay, dayNumber(GameDate{1899, 5, 21})) << "the week starts today";
    sim::runFrame();
    EXPECT_EQ(sim::hudShown().below, "Debt $300");
    EXPECT_TRUE(sim::offered(text(PromptKey::PayOffDebt))) << "the credit's cash pays it off";
    EXPECT_FALSE(sim::offered(text(PromptKey::Credit300)));
    sim::runFrames(61);
    // The save holds the balance in cents, then the debt in dollars. Just the start is compared
    // here; once the debt is gone, the paying-off test expects the whole file to be "5000 0".
    EXPECT_THAT(readFile("Banking.dat"), ::testing::StartsWith("5000 300"));
}

// The ready rows replaced the debt and paid out again: money from nothing.
TEST_F(CreditsTest, ASecondCreditPaysNothingWhileADebtIsRecorded) {
    startWith(creditsOn);
    inCreditMenuWith(0, 0);
    // Both completions are reported before a frame runs, so the script meets them in the same
    // frame and has to refuse the second by the debt the first has just recorded.
    ASSERT_TRUE(sim::completePrompt(text(PromptKey::Credit300)));
    ASSERT_TRUE(sim::completePrompt(text(PromptKey::Credit1000)));
    sim::runFrame();
    EXPECT_THAT(amountsOf(native::GiveCash), ElementsAre(30000u)) << "the first of the frame";
    // Forced, because the credits are no longer offered once a debt exists. Together with the
    // $1000 credit refused above, this makes the two log lines expected below.
    ASSERT_TRUE(sim::forceCompletion(text(PromptKey::Credit5000)));
    sim::runFrame();
    EXPECT_EQ(creditAmount, 300);
    EXPECT_EQ(sim::world().visit.cash, 30000);
    EXPECT_EQ(logLinesStartingWith(workDir, "A credit was asked for: one is recorded, and one "
                                            "credit at a time is given, nothing moved"),
              2);
}

TEST_F(CreditsTest, PayingOffTakesExactlyTheDebtAndClearsIt) {
    startWith(creditsOn);
    inCreditMenuWith(330, 50000);
    sim::world().visit.overdrawnTake = sim::OverdrawnTake::TakesAllThere;
    complete(text(PromptKey::PayOffDebt));
    // The take is the debt and not the cash on hand: $330 is 33000 cents, which leaves 17000 of
    // the 50000.
    EXPECT_THAT(amountsOf(native::TakeCash), ElementsAre(33000u));
    EXPECT_EQ(sim::world().visit.cash, 17000);
    EXPECT_EQ(creditAmount, 0);
    // Zero stands for no due day; it is cleared together with the debt.
    EXPECT_EQ(interestDueDay, 0);
    EXPECT_THAT(toastTexts(), ElementsAre("Bank Debt Repaid $330 (Transaction_Positive)"));
    EXPECT_THAT(statementLines(),
                ElementsAre("Statement, 14 May 1899: debt of $330 paid off; no debt"));
    sim::runFrame();
    EXPECT_EQ(sim::hudShown().below, "") << "no debt line without a debt";
    EXPECT_TRUE(sim::offered(text(PromptKey::Credit300))) << "a new credit can be taken";
    sim::runFrames(61);
    EXPECT_EQ(readFile("Banking.dat"), "5000 0");
}

// One rate by the debt and RATE_PERCENT: rounded up, at least $1, at most the debt.
struct RateCase {
    const char* name;
    std::int32_t ratePercent;
    std::int32_t debt;
    std::int32_t rate; // a copy of the rule's answer on purpose
};

void PrintTo(const RateCase& c, std::ostream* out) {
    *out << c.name;
}

class WeeklyRateTest : public CreditsTest, public ::testing::WithParamInterface<RateCase> {};

// The cash is set to exactly one rate, so a take of any other size shows up in the traced amount
// or in the cash left. For a debt of 305 at 10 percent, 30.5 rounds up to 31: the take is 3100
// cents, the debt falls to 274 and the cash to 0.
TEST_P(WeeklyRateTest, TakesExactlyOneRateAndLowersTheDebt) {
    const RateCase& c = GetParam();
    // The rate line lands in the [CREDIT] section because creditsOn ends inside it with a line
    // break.
    startWith(std::string(creditsOn) + "RATE_PERCENT=" + std::to_string(c.ratePercent) + "\n");
    const std::int64_t cash = std::int64_t{c.rate} * 100; // exactly one rate
    inCreditMenuWith(c.debt, cash);
    // True for $7 at 100 percent and for $1 at 10 percent. The rate prompt is not offered then, so
    // its completion has to be forced.
    if (c.rate == c.debt) {
        // The whole debt is one rate: the cash that covers it pays it off instead,
        // and a rate reported all the same clears the debt.
        ASSERT_TRUE(sim::offered(text(PromptKey::PayOffDebt)));
        ASSERT_TRUE(sim::forceCompletion(text(PromptKey::PayWeeklyRate)));
        sim::runFrame();
        EXPECT_EQ(interestDueDay, 0);
    } else {
        complete(text(PromptKey::PayWeeklyRate));
    }
    EXPECT_THAT(amountsOf(native::TakeCash), ElementsAre(std::uint64_t(c.rate) * 100));
    EXPECT_EQ(creditAmount, c.debt - c.rate);
    EXPECT_EQ(sim::world().visit.cash, 0);
}

// The minimum and the cap meet in small debts: 10 percent of $5 is $0.50 and becomes $1, while $1
// owed gives a rate of $1, which is the whole debt.
INSTANTIATE_TEST_SUITE_P(
    Rule, WeeklyRateTest,
    ::testing::Values(RateCase{"TenPercent", 10, 300, 30}, RateCase{"RoundedUp", 10, 305, 31},
                      RateCase{"AtLeastOneDollar", 10, 5, 1},
                      RateCase{"OnePercentOfALargeDebt", 1, 2000000000, 20000000},
                      RateCase{"NeverMoreThanTheDebt", 100, 7, 7},
                      RateCase{"TheLastDollar", 10, 1, 1}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(CreditsTest, RatesArePaidAsOftenAsTheCashAllowsThenTheRestIsPaidOff) {
    startWith(std::string(creditsOn) + "RATE_PERCENT=50\n");
    // Traced in cents: 450 less 300 leaves 150 with $2 owed, then 150 less 100 leaves 50 with $1
    // owed. Each rate is worked out from the debt that remains, not from the first one.
    inCreditMenuWith(5, 450);
    complete(text(PromptKey::PayWeeklyRate)); // half of $5, rounded up: $3
    sim::runFrame();
    complete(text(PromptKey::PayWeeklyRate)); // half of $2: $1
    sim::runFrame();
    EXPECT_THAT(sim::offeredTexts(), ElementsAre(text(PromptKey::Back)))
        << "$0.50 left covers neither the $1 left nor a rate of it";
    sim::setCash(100);
    sim::runFrame();
    complete(text(PromptKey::PayOffDebt));
    EXPECT_EQ(creditAmount, 0);
    EXPECT_EQ(sim::world().visit.cash, 0);
    EXPECT_THAT(statementLines(),
                ElementsAre("Statement, 14 May 1899: weekly rate of $3 paid; debt $2",
                            "Statement, 14 May 1899: weekly rate of $1 paid; debt $1",
                            "Statement, 14 May 1899: debt of $1 paid off; no debt"));
    EXPECT_THAT(toastTexts(), ElementsAre("Bank Debt Repaid $1 (Transaction_Positive)"))
        << "a rate that leaves a debt is no repayment";
}

TEST_F(CreditsTest, TheDebtLineSitsBetweenTheBalanceAndTheSaveWarning) {
    // The debt comes from the save file here, so startWith is not used: it would overwrite both
    // values after attaching.
    writeFile("Banking.dat", "5000 330");
    // Taking away write permission makes saving fail, which brings up the warning the debt line
    // has to share its place with.
    std::filesystem::permissions(workDir / "Banking.dat", std::filesystem::perms::owner_read |
                                                              std::filesystem::perms::group_read);
    writeFile("Banks.ini", creditsOn);
    attachLinked();
    visitCounter(0);
    sim::runFrames(62);
    EXPECT_EQ(sim::hudShown(),
              (sim::HudShown{"$50", "Debt $330 / Balance not saved - see Teller.log", true}));
}

// Without OFFER_CREDITS nothing of it shows or acts: a completion reported for a
// prompt no menu offers pays nothing and asks the game nothing new.
TEST_F(CreditsTest, SwitchedOffNothingOfItShowsOrActs) {
    startWith("");
    // A debt can still be recorded when credits are switched off. It must stay as it is, neither
    // shown nor payable, even with enough cash to clear it.
    creditAmount = 300;
    sim::setCash(100000);
    sim::runFrame();
    // The specified main menu, a copy on purpose: "Credits" must not follow the table here.
    EXPECT_THAT(sim::offeredTexts(), ElementsAre("Deposits", "Back"));
    EXPECT_EQ(sim::hudShown().below, "") << "no debt line";
    // Cleared so that the native calls checked below come from the frame that handles the forced
    // completions.
    sim::world().trace.clear();
    for (PromptKey key : {PromptKey::Credits, PromptKey::Credit300, PromptKey::PayOffDebt,
                          PromptKey::PayWeeklyRate}) {
        ASSERT_TRUE(sim::forceCompletion(text(key)));
    }
    sim::runFrame();
    EXPECT_EQ(creditAmount, 300);
    EXPECT_EQ(sim::world().visit.cash, 100000);
    EXPECT_THAT(sim::offeredTexts(), UnorderedElementsAreArray(menuTexts(mainMenuOrder)));
    EXPECT_THAT(sim::callsOf(native::ClockYear), IsEmpty());
    int rateQueries = 0;
    // The native is asked about other prompts too, so calls are counted by the handle in their
    // first argument.
    for (const sim::TraceEntry& call : sim::callsOf(native::PromptHoldCompleted)) {
        rateQueries += call.args[0] == toSlot(promptHandle(PromptKey::PayWeeklyRate)) ? 1 : 0;
    }
    EXPECT_EQ(rateQueries, 0) << "the rate is new: without credits its completion is not asked";
    EXPECT_THAT(sim::world().visit.toasts, IsEmpty());
    EXPECT_EQ(logLinesStartingWith(
                  workDir, "A credit was asked for: credits are off (OFFER_CREDITS is 0), nothing "
                           "moved"),
              1)
        << "what happened is said";
}

// The prompt keys keep their names whatever amount is configured: CashOut10 pays $25 here and
// Credit300 pays $750. The amounts in Banks.ini are whole dollars, so the cash ends at 2500 +
// 75000 cents.
TEST_F(CreditsTest, TheAmountsComeFromBanksIni) {
    startWith(std::string(creditsOn) + "[AMOUNTS]\nCASH_OUT_SMALL=25\nCREDIT_SMALL=750\n");
    ASSERT_EQ(text(PromptKey::CashOut10), "Cash-out $25");
    ASSERT_EQ(text(PromptKey::Credit300), "$750 credit");
    openDepositMenu();
    complete(text(PromptKey::CashOut10));
    EXPECT_EQ(bankBalance, 2500);
    complete(text(PromptKey::Back));
    // This frame brings the main menu back, from which the credit menu can be opened.
    sim::runFrame();
    openCreditMenu();
    complete(text(PromptKey::Credit300));
    EXPECT_EQ(sim::world().visit.cash, 2500 + 75000);
    EXPECT_EQ(creditAmount, 750);
}

// Death never touches the debt.
TEST_F(CreditsTest, ADeathTakesCashButNotTheDebt) {
    startWith(creditsOn);
    // The cash would cover the debt, so a death that settled it from the lost money would be
    // noticed.
    inCreditMenuWith(300, 40000);
    sim::setDead(true);
    sim::runFrame();
    EXPECT_EQ(sim::world().visit.cash, 0);
    EXPECT_EQ(creditAmount, 300);
}

} // namespace
