// A debt outlives the script: a credit taken just before a restart of the script,
// a hot reload or a new game process is still owed after it, and no second one
// is offered.

#include "support/fixture.h"
#include "support/visit.h"
#include "ui/prompt_table.h"

#include <gmock/gmock.h>

namespace {

// The order matters: both name arrays below are indexed by the enumerator's value.
enum class Restart { Script, HotReload, NewProcessAfterASave };

void PrintTo(Restart how, std::ostream* out) {
    constexpr const char* names[] = {"script restart", "hot reload", "new game process"};
    *out << names[static_cast<int>(how)];
}

class CreditRestartTest : public GameTest, public ::testing::WithParamInterface<Restart> {
protected:
    // The three cases end ever more: the script alone, the plug-in with it, and the whole game
    // process.
    void restart(Restart how) {
        switch (how) {
        case Restart::Script:
            sim::restartScript();
            break;
        case Restart::HotReload:
            sim::unloadPlugin();
            ASSERT_TRUE(sim::loadPlugin(TELLER_PLUGIN_PATH));
            break;
        case Restart::NewProcessAfterASave:
            // A new process has only what was written to disk, so these frames give the credit
            // time to be saved first.
            sim::runFrames(61);
            ASSERT_TRUE(sim::restartGame(TELLER_PLUGIN_PATH));
            break;
        }
    }
};

// Takes a $300 credit, restarts, and visits the same counter again. The debt must show, and the
// credit menu must offer nothing but paying it off or going back.
TEST_P(CreditRestartTest, TheDebtIsStillOwedAndNoSecondCreditOffered) {
    writeFile("Banks.ini", "[CREDIT]\nOFFER_CREDITS=1\n");
    // A balance with no credit beside it, so the account starts without a debt.
    writeFile("Banking.dat", "5000 0");
    loadModule();
    visitCounter(0);
    complete(promptText(PromptKey::Credits));
    complete(promptText(PromptKey::Credit300));
    // Cash is counted in cents: 30000 is the $300 just lent. The same amount after the restart
    // shows that it was neither paid out again nor taken back.
    ASSERT_EQ(sim::world().visit.cash, 30000);
    restart(GetParam());
    visitCounter(0);
    complete(promptText(PromptKey::Credits));
    sim::runFrame();
    EXPECT_EQ(sim::hudShown().below, "Debt $300");
    EXPECT_THAT(sim::offeredTexts(),
                ::testing::UnorderedElementsAre(promptText(PromptKey::PayOffDebt),
                                                promptText(PromptKey::Back)));
    EXPECT_EQ(sim::world().visit.cash, 30000);
}

std::string caseName(const ::testing::TestParamInfo<Restart>& info) {
    constexpr const char* names[] = {"Script", "HotReload", "NewProcessAfterASave"};
    return names[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Restarts, CreditRestartTest,
                         ::testing::Values(Restart::Script, Restart::HotReload,
                                           Restart::NewProcessAfterASave),
                         caseName);

} // namespace
