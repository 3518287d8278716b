// "Wait until morning" as the player meets it at a closed bank: where it is
// offered, the fade and the clock, the control taken and given back, and a fade
// cut short by a restart, a reload or a death.

#include "native/win32.h"
#include "sim/bank_counters.h"
#include "sim/player.h"
#include "support/fixture.h"
#include "support/log_lines.h"
#include "support/visit.h"
#include "ui/prompt_table.h"
#include "ui/prompts.h"
#include "world/morning_wait.h"

#include <gmock/gmock.h>

#include <functional>
#include <string>

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

const std::string waitText = promptText(PromptKey::WaitUntilMorning);
constexpr const char* waitOn = "[HOURS]\nWAIT_UNTIL_MORNING=1\n";

// Kept apart from the plug-in on purpose: the specified hashes of the wait.
constexpr std::uint64_t setPlayerControl = 0x4D51E59243281D80;
constexpr std::uint64_t fadeOut = 0x40C719A5E410B9E4;
constexpr std::uint64_t fadeIn = 0x6A053CF596F67DF7;
constexpr std::uint64_t fadedOut = 0xF5472C80DF2FF847;
constexpr std::uint64_t advanceClock = 0x0184750AE88D0B1D;

Vec3 doorOf(int counter) {
    return sim::bankCounters()[static_cast<std::size_t>(counter)].door;
}

// A point this far from counter B's anchor, along x.
Vec3 fromAnchorB(float metres) {
    Vec3 point = sim::bankCounters()[1].anchor;
    point.x += metres;
    return point;
}

// A case's name is its test's name.
template <class Case> std::string caseName(const ::testing::TestParamInfo<Case>& info) {
    return info.param.name;
}

class MorningWaitTest : public GameTest {
protected:
    void start(const char* settings, std::int32_t hour, const Vec3& position) {
        if (settings != nullptr) {
            writeFile("Banks.ini", settings);
        }
        sim::world().sites.clockHour = hour;
        sim::world().player.position = position;
        sim::world().keepWholeTrace = true;
        loadModule();
        sim::runFrame();
    }

    // The calls of these natives in one frame, in order: hash and arguments.
    static std::vector<std::vector<std::uint64_t>> waitCallsOf(std::uint64_t frame) {
        std::vector<std::vector<std::uint64_t>> calls;
        for (const sim::TraceEntry& entry : sim::world().trace) {
            const bool ours = entry.hash == setPlayerControl || entry.hash == fadeOut ||
                              entry.hash == fadeIn || entry.hash == advanceClock;
            if (entry.frame == frame && ours) {
                std::vector<std::uint64_t> call{entry.hash};
                call.insert(call.end(), entry.args.begin(), entry.args.end());
                calls.push_back(call);
            }
        }
        return calls;
    }

    static bool anyWaitNativeCalled() {
        for (std::uint64_t hash : {setPlayerControl, fadeOut, fadeIn, fadedOut, advanceClock}) {
            if (!sim::callsOf(hash).empty()) {
                return true;
            }
        }
        return false;
    }

    static std::uint64_t frame() { return sim::world().frame; }

    // Whether the process holds the fade's record.
    static bool fadeRecorded() {
        char text[64];
        return GetEnvironmentVariableA(waitFadeRecord.variable, text, sizeof text) != 0;
    }

    // A wait that ended before the morning, in this frame: faded in, the control
    // back, the clock as it was at 2, the record gone, and the log says why.
    void expectWaitEndedEarly(const char* logged) const {
        EXPECT_THAT(
            waitCallsOf(frame()),
            ElementsAre(ElementsAre(fadeIn, 1500u), ElementsAre(setPlayerControl, 0u, 1u, 0u, 0u)));
        EXPECT_TRUE(sim::world().player.hasControl);
        EXPECT_EQ(sim::world().sites.clockHour, 2);
        EXPECT_FALSE(fadeRecorded());
        EXPECT_THAT(logLines(workDir), testing::Contains(HasSubstr(logged)));
    }
};

// ---- where it is offered ------------------------------------------------------

struct OfferCase {
    const char* name;
    const char* settings;
    std::int32_t hour;
    Vec3 position;
    bool dead;
    bool offered;
};

void PrintTo(const OfferCase& c, std::ostream* out) {
    *out << c.name;
}

class WaitOfferTest : public MorningWaitTest, public ::testing::WithParamInterface<OfferCase> {};

TEST_P(WaitOfferTest, OfferedOnlyOutsideAClosedBank) {
    const OfferCase& c = GetParam();
    sim::world().visit.dead = c.dead;
    start(c.settings, c.hour, c.position);
    sim::runFrame();
    EXPECT_EQ(sim::offered(waitText), c.offered);
}

INSTANTIATE_TEST_SUITE_P(
    Places, WaitOfferTest,
    ::testing::Values(
        OfferCase{"AtTheDoorInClosedHours", waitOn, 2, doorOf(0), false, true},
        OfferCase{"AtEachBanksDoor", waitOn, 5, doorOf(3), false, true},
        OfferCase{"AtTheDoorInOpenHours", waitOn, 12, doorOf(0), false, false},
        OfferCase{"AtTheCounter", waitOn, 2, sim::bankCounters()[0].anchor, false, false},
        OfferCase{"FarFromEveryBank", waitOn, 2, Vec3{0.0f, 0.0f, 0.0f}, false, false},
        OfferCase{"JustWithinItsReach", waitOn, 2, fromAnchorB(14.9f), false, true},
        OfferCase{"JustBeyondItsReach", waitOn, 2, fromAnchorB(15.1f), false, false},
        OfferCase{"DeadAtTheDoor", waitOn, 2, doorOf(0), true, false},
        OfferCase{"ClosedByTheSetHours", "[HOURS]\nWAIT_UNTIL_MORNING=1\nOPEN_HOUR=14\n", 12,
                  doorOf(0), false, true},
        OfferCase{"SwitchedOff", nullptr, 2, doorOf(0), false, false}),
    caseName<OfferCase>);

// A deposit menu left open offers "Cash-out $200" on the wait's control: one
// press would complete both, so the wait waits until no menu is open.
TEST_F(MorningWaitTest, NotOfferedWhileACounterMenuIsOpen) {
    start(waitOn, 2, doorOf(0));
    visitCounter(0);
    openDepositMenu();
    placePlayer(doorOf(0));
    sim::runFrame();
    ASSERT_TRUE(isOffered(promptText(PromptKey::CashOut200)));
    EXPECT_TRUE(isNotOffered(waitText));
}

// ---- the wait -----------------------------------------------------------------

// Completed, it takes the control and fades out; once the screen is dark the
// clock moves on to the set opening hour, the screen fades in and the control
// comes back, in that order, in the same frame.
TEST_F(MorningWaitTest, TheFadeMovesTheClockOnToTheOpeningHour) {
    start("[HOURS]\nWAIT_UNTIL_MORNING=1\nOPEN_HOUR=9\n", 2, doorOf(0));
    ASSERT_EQ(sim::complete(waitText), sim::Outcome::Done);
    const std::uint64_t begun = frame();
    EXPECT_THAT(waitCallsOf(begun), ElementsAre(ElementsAre(setPlayerControl, 0u, 0u, 0u, 0u),
                                                ElementsAre(fadeOut, 2000u)));
    EXPECT_FALSE(sim::world().player.hasControl);
    // 2000 ms of 30 frames a second: dark in the 60th frame after.
    sim::runFrames(59);
    EXPECT_EQ(sim::world().sites.clockHour, 2);
    EXPECT_EQ(sim::callsOf(fadedOut).size(), 59u);
    EXPECT_EQ(sim::complete(waitText), sim::Outcome::NoControl) << "no prompt without control";
    sim::runFrame();
    EXPECT_THAT(waitCallsOf(frame()),
                ElementsAre(ElementsAre(advanceClock, 9u, 0u, 0u), ElementsAre(fadeIn, 1500u),
                            ElementsAre(setPlayerControl, 0u, 1u, 0u, 0u)));
    EXPECT_EQ(sim::world().sites.clockHour, 9);
    EXPECT_EQ(sim::world().sites.clockMinute, 0);
    EXPECT_TRUE(sim::world().player.hasControl);
    EXPECT_EQ(sim::world().screen.fade, sim::ScreenFade::FadingIn);
    sim::runFrame();
    EXPECT_FALSE(sim::offered(waitText)) << "the banks are open";
    EXPECT_FALSE(fadeRecorded()) << "the fade's record is dropped";
    EXPECT_THAT(logLines(workDir), testing::Contains(HasSubstr("Waiting until morning")));
}

// Another script fades the screen in while it fades out: it never goes dark,
// and the wait gives up, the control given back, rather than leave the player
// standing without it.
TEST_F(MorningWaitTest, AScreenThatNeverGoesDarkGivesTheControlBack) {
    start(waitOn, 2, doorOf(0));
    ASSERT_EQ(sim::complete(waitText), sim::Outcome::Done);
    sim::runFrames(5);
    sim::world().screen.fade = sim::ScreenFade::Clear;
    sim::world().screen.framesLeft = 0;
    sim::runFrames(waitGiveUpFrames - 6);
    EXPECT_FALSE(sim::world().player.hasControl);
    sim::runFrame();
    expectWaitEndedEarly("the wait is given up");
}

// A completion reported once the banks have opened (the hour turned between
// the frame that offered it and the one that reports it) starts no wait.
TEST_F(MorningWaitTest, ACompletionAfterOpeningStartsNoWait) {
    start(waitOn, 5, doorOf(0));
    ASSERT_TRUE(sim::completePrompt(waitText));
    sim::world().sites.clockHour = 6;
    sim::runFrame();
    EXPECT_FALSE(anyWaitNativeCalled());
    EXPECT_TRUE(sim::world().player.hasControl);
}

// Switched off (no Banks.ini), nothing of the wait is asked of the game, not
// even whether its prompt was completed.
TEST_F(MorningWaitTest, SwitchedOffItAsksTheGameNothingNew) {
    start(nullptr, 2, doorOf(0));
    ASSERT_TRUE(sim::forceCompletion(waitText));
    sim::runFrames(3);
    EXPECT_FALSE(anyWaitNativeCalled());
    for (const sim::SimPrompt& prompt : sim::world().visit.prompts) {
        if (prompt.text != waitText) {
            continue;
        }
        for (const sim::TraceEntry& entry : sim::callsOf(native::PromptHoldCompleted)) {
            EXPECT_NE(entry.args.at(0), static_cast<std::uint64_t>(prompt.handle));
        }
    }
}

// ---- a fade cut short -----------------------------------------------------------

struct Interruption {
    const char* name;
    void (*act)();
    const char* logged;
};

void PrintTo(const Interruption& c, std::ostream* out) {
    *out << c.name;
}

class CutShortTest : public MorningWaitTest, public ::testing::WithParamInterface<Interruption> {};

// Mid-fade, the screen is never left dark: the next run (or the frame that sees
// the death) fades in and gives the control back, the clock left as it was.
TEST_P(CutShortTest, TheScreenComesBackAndTheControlWithIt) {
    const Interruption& c = GetParam();
    start(waitOn, 2, doorOf(0));
    ASSERT_EQ(sim::complete(waitText), sim::Outcome::Done);
    sim::runFrames(10);
    ASSERT_FALSE(sim::world().player.hasControl);
    ASSERT_TRUE(fadeRecorded());
    c.act();
    sim::runFrame();
    expectWaitEndedEarly(c.logged);
    sim::runFrames(60);
    EXPECT_EQ(sim::world().screen.fade, sim::ScreenFade::Clear);
    EXPECT_THAT(sim::callsOf(advanceClock), IsEmpty());
}

const char* endedLine = "The run before ended while waiting until morning";

INSTANTIATE_TEST_SUITE_P(
    Interruptions, CutShortTest,
    ::testing::Values(Interruption{"ScriptRestart", [] { sim::restartScript(); }, endedLine},
                      Interruption{"HotReload",
                                   [] {
                                       sim::unloadPlugin();
                                       ASSERT_TRUE(sim::loadPlugin(TELLER_PLUGIN_PATH));
                                   },
                                   endedLine},
                      Interruption{"SaveLoaded",
                                   [] { sim::startNewGameSession(sim::SessionPrompts::Freed); },
                                   endedLine},
                      Interruption{"Death", [] { sim::setDead(true); },
                                   "The player died while waiting until morning"}),
    caseName<Interruption>);

} // namespace
