// The balance readout as the HUD draws it, and the sixteen prompts as the game
// has them after start-up.

#include "account/account.h"
#include "native/natives.h"
#include "support/fixture.h"
#include "support/visit.h"
#include "ui/prompts.h"

#include <gmock/gmock.h>

#include <bit>
#include <limits>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Comparing bit patterns makes the float checks exact: a result one step away from the expected
// value fails, and so does -0.0f where 0u is expected.
std::uint32_t bitsOf(float value) {
    return std::bit_cast<std::uint32_t>(value);
}

// The texts as drawn, markup and all: what this file pins is the drawing itself.
std::vector<std::string> drawnTexts() {
    std::vector<std::string> texts;
    // The HUD record holds the latest frame's draws only, so callers run a frame and read the
    // texts before running the next one.
    for (const sim::HudTextDraw& draw : sim::world().visit.hudTexts) {
        texts.push_back(draw.text);
    }
    return texts;
}

// SetUp runs no frame, so the first sim::runFrame() in each test is also the plug-in's start-up
// frame, with the player already at counter 0.
class HudTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        attachLinked();
        standAtCounter(0);
    }
};

TEST_F(HudTest, TheBalanceIsShownInWholeDollarsTruncatedTowardZero) {
    struct Case {
        std::int32_t cents;
        const char* shown;
    };
    // Division by 100 drops the cents toward zero: 250 gives 2 and -250 gives -2, with the minus
    // after the dollar sign. -99 gives a plain 0 without a sign. The two 32-bit limits both come
    // to 21474836 dollars, so neither may overflow on the way to the text.
    const Case cases[] = {{0, "$0"},
                          {99, "$0"},
                          {100, "$1"},
                          {250, "$2"},
                          {-99, "$0"},
                          {-250, "$-2"},
                          {std::numeric_limits<std::int32_t>::max(), "$21474836"},
                          {std::numeric_limits<std::int32_t>::min(), "$-21474836"}};
    for (const Case& c : cases) {
        bankBalance = c.cents;
        sim::runFrame();
        // One frame draws the same string twice, first as the shadow and then as the light text.
        EXPECT_THAT(drawnTexts(), ElementsAre(hudMarkup(c.shown), hudMarkup(c.shown))) << c.cents;
    }
}

// Keeps its own copy of the specified places, colours and scales on purpose.
TEST_F(HudTest, TheReadoutIsAShadowTheLightTextAndTheIcon) {
    // Set before the start-up frame, so $50 appears only if start-up leaves this balance alone.
    bankBalance = 5000;
    sim::runFrame();
    const auto& texts = sim::world().visit.hudTexts;
    ASSERT_EQ(texts.size(), 2u);
    // The percent sequence is expected literally in the drawn string; running the markup through a
    // formatter would change both the text and its length of 44.
    EXPECT_EQ(texts[0].text, "<FONT FACE='$title' COLOR='#%04X'>$50</FONT>");
    EXPECT_EQ(texts[0].text.size(), 44u);
    struct Line {
        std::uint32_t x, y;
        std::int32_t r, g, b, a;
    };
    // In draw order: the black shadow at about (0.9352, 0.067), then the light text over it at
    // about (0.935, 0.065). The light text's x is one step above the float nearest 0.935, which
    // would be 0x3F6F5C29, so retyping it as a decimal literal would fail here.
    const Line lines[] = {{0x3F6F6944, 0x3D89374C, 0, 0, 0, 255},
                          {0x3F6F5C2A, 0x3D851EB8, 240, 255, 255, 255}};
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(bitsOf(texts[i].x), lines[i].x);
        EXPECT_EQ(bitsOf(texts[i].y), lines[i].y);
        EXPECT_THAT(texts[i].colour, ElementsAre(lines[i].r, lines[i].g, lines[i].b, lines[i].a));
        // 0x3F19999A is 0.6f, used for both scales of both lines.
        EXPECT_EQ(bitsOf(texts[i].scaleX), 0x3F19999Au);
        EXPECT_EQ(bitsOf(texts[i].scaleY), 0x3F19999Au);
        EXPECT_TRUE(texts[i].option);
    }
    const auto& sprites = sim::world().visit.sprites;
    ASSERT_EQ(sprites.size(), 1u);
    const sim::SpriteDraw& icon = sprites[0];
    EXPECT_EQ(icon.dictionary, "hud_textures");
    EXPECT_EQ(icon.texture, "camp_tent");
    // About 0.969, 0.0815, 0.018 and 0.033, then a rotation of exactly positive zero.
    EXPECT_THAT((std::vector<std::uint32_t>{bitsOf(icon.x), bitsOf(icon.y), bitsOf(icon.width),
                                            bitsOf(icon.height), bitsOf(icon.rotation)}),
                ElementsAre(0x3F781062u, 0x3DA6E978u, 0x3C9374BCu, 0x3D072B02u, 0u));
    EXPECT_THAT(icon.colour, ElementsAre(255, 255, 255, 255));
    EXPECT_EQ(icon.last, 1);
}

TEST_F(HudTest, TheDictionaryIsRequestedOnlyWhileNotLoadedAndReleasedEveryFrame) {
    // A reference, not a copy, so each check below sees the counters of the frame just run.
    const sim::VisitWorld& visit = sim::world().visit;
    sim::runFrame();
    EXPECT_EQ(visit.dictionaryRequests, 1);
    EXPECT_FALSE(visit.sprites.at(0).dictionaryLoaded) << "drawn without waiting";
    for (int frame = 0; frame < 3; ++frame) {
        sim::runFrame();
        // Zero requests after the first frame's one shows that these counters start afresh each
        // frame; the release still has to happen in every frame that draws.
        EXPECT_EQ(visit.dictionaryRequests, 0);
        EXPECT_EQ(visit.dictionaryReleases, 1);
        EXPECT_EQ(visit.sprites.size(), 1u);
    }
    placePlayer(Vec3{});
    sim::runFrame();
    EXPECT_THAT(visit.hudTexts, IsEmpty());
    // None of the counts goes below zero, so a sum of 0 means that away from the counter the
    // dictionary is not even queried.
    EXPECT_EQ(visit.dictionaryQueries + visit.dictionaryRequests + visit.dictionaryReleases, 0);
}

class PromptSetTest : public GameTest {};

// Keeps its own copy of the specified sixteen prompts on purpose.
TEST_F(PromptSetTest, SixteenPromptsAreRegisteredInTableOrderAndKeptByHandle) {
    struct Row {
        // A pointer, because the handle is assigned during the start-up frame, after this table is
        // built.
        PromptId* global;
        const char* text;
        const char* control;
        sim::PromptMode mode;
    };
    const auto hold = sim::PromptMode::Hold;
    const auto standard = sim::PromptMode::Standard;
    const Row rows[] = {
        {&promptWaitUntilMorning, "Wait until morning", "INPUT_SHOP_BUY", hold},
        {&promptBanking, "Banking", "INPUT_SPRINT", standard},
        {&promptInvestments, "Investments", "INPUT_SPRINT", hold},
        {&promptCredits, "Credits", "INPUT_JUMP", standard},
        {&promptDeposits, "Deposits", "INPUT_SPRINT", standard},
        {&promptBack, "Back", "INPUT_RELOAD", standard},
        {&promptCashInAll, "Cash-in all your money", "INPUT_INTERACT_OPTION2", hold},
        {&promptCashOut10, "Cash-out $10", "INPUT_SPRINT", standard},
        {&promptCashOut50, "Cash-out $50", "INPUT_JUMP", standard},
        {&promptCashOut200, "Cash-out $200", "INPUT_SHOP_BUY", standard},
        {&promptCashOutAll, "Cash-out everything", "INPUT_INTERACT_OPTION1", hold},
        {&promptPayOffDebt, "Pay off your debt", "INPUT_INTERACT_OPTION2", hold},
        {&promptPayWeeklyRate, "Pay weekly rate", "INPUT_INTERACT_OPTION2", hold},
        {&promptCredit300, "$300 credit", "INPUT_SPRINT", hold},
        {&promptCredit1000, "$1000 credit", "INPUT_JUMP", hold},
        {&promptCredit5000, "$5000 Credit", "INPUT_SHOP_BUY", hold},
    };
    // Has to be on before the first frame, since the checks below index the trace from its very
    // first entry.
    sim::world().keepWholeTrace = true;
    attachLinked();
    sim::runFrame();
    const auto& prompts = sim::world().visit.prompts;
    ASSERT_EQ(prompts.size(), 16u);
    for (std::size_t i = 0; i < 16; ++i) {
        EXPECT_EQ(*rows[i].global, prompts[i].handle) << rows[i].text;
        EXPECT_EQ(prompts[i].text, rows[i].text) << "the specified text of prompt " << i + 1;
        EXPECT_EQ(prompts[i].control, rows[i].control)
            << "the specified control of " << rows[i].text;
        EXPECT_EQ(prompts[i].mode, rows[i].mode) << "the specified mode of " << rows[i].text;
    }
    // Six steps per prompt (seven calls with the control's hash), one prompt completely
    // before the next, before anything else but the question of the script's thread,
    // which the record of the prompts carries.
    const auto& trace = sim::world().trace;
    // One thread query plus 16 prompts of 7 calls is 113 entries, so the highest index used below,
    // 1 + 15 * 7 + 6 = 112, exists.
    ASSERT_GE(trace.size(), 1u + 16u * 7u);
    EXPECT_EQ(trace[0].hash, native::ThisThread);
    for (std::size_t i = 0; i < 16; ++i) {
        const bool isHold = rows[i].mode == hold;
        // Only the fourth call depends on the prompt's mode; the other six are the same for all
        // sixteen.
        const std::uint64_t expected[] = {
            0x04F97DE45A519419, 0xFA925AC00EB830B9,
            0x5DD02A8318420DD7, isHold ? 0x94073D5CA3F16B7B : 0xCC6656799977741B,
            0xFD340785ADF8CFB7, 0xB5352B7494A08258,
            0xF7AA2696A22AD8B9};
        for (std::size_t step = 0; step < 7; ++step) {
            // The 1 skips the thread query. For "Investments", i = 2 and step 3 give entry 18,
            // which must be the hold variant.
            EXPECT_EQ(trace[1 + i * 7 + step].hash, expected[step]) << rows[i].text << " " << step;
        }
    }
}

} // namespace
