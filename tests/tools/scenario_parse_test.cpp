// Scenario files: what a modder writes is read, and a malformed file is refused
// with the line, the column and a hint before anything runs.

#include "line_parser.h"
#include "scenario.h"
#include "ui/hud.h"
#include "ui/prompts.h"
#include "world/counters.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

TEST(ScenarioParse, ReadsAVisit) {
    const auto parsed =
        scenario::parse("# a visit\n"
                        "write Banking.dat \"5000 0\"\n"
                        "ini LOSE_MONEY_ON_DEATH=0 PERCENT_OF_MONEY_LOST_ON_DEATH=2\n"
                        "start\n"
                        "hour 14   # afternoon\n"
                        "cash $12.50\n"
                        "place A\n"
                        "target clerk A\n"
                        "complete Banking\n"
                        "until arrived max 600\n"
                        "expect menu Deposits Back\n"
                        "expect cash 1250c\n"
                        "walk to 10 -20.5 3\n"
                        "restart script\n");
    ASSERT_THAT(parsed.errors, ::testing::IsEmpty());
    const auto& a = parsed.actions;
    ASSERT_EQ(a.size(), 13u);
    EXPECT_EQ(a[0].verb, scenario::Verb::Write);
    EXPECT_EQ(a[0].file, "Banking.dat");
    EXPECT_THAT(a[0].texts, ElementsAre("5000 0"));
    EXPECT_THAT(a[1].texts,
                ElementsAre("LOSE_MONEY_ON_DEATH=0", "PERCENT_OF_MONEY_LOST_ON_DEATH=2"));
    EXPECT_EQ(a[3].number, 14);
    EXPECT_EQ(a[3].line, 5);
    EXPECT_EQ(a[4].number, 1250);
    EXPECT_EQ(a[5].place.kind, scenario::Place::Kind::Counter);
    EXPECT_EQ(a[6].word, "clerk");
    EXPECT_EQ(a[8].bound, 600);
    EXPECT_EQ(a[9].check, scenario::Check::Menu);
    EXPECT_THAT(a[9].texts,
                ElementsAre(promptText(PromptKey::Deposits), promptText(PromptKey::Back)));
    EXPECT_EQ(a[10].number, 1250);
    EXPECT_EQ(a[11].place.kind, scenario::Place::Kind::Point);
    EXPECT_FLOAT_EQ(a[11].place.point.y, -20.5f);
    EXPECT_EQ(a[12].verb, scenario::Verb::RestartScript);
}

TEST(ScenarioParse, ReadsAFileFromAWindowsEditor) {
    const auto parsed = scenario::parse("\xEF\xBB\xBFstart\r\nframes 2\r\n");
    ASSERT_THAT(parsed.errors, ::testing::IsEmpty());
    ASSERT_EQ(parsed.actions.size(), 2u);
    EXPECT_EQ(parsed.actions[1].number, 2);
    EXPECT_EQ(parsed.actions[1].source, "frames 2");
}

TEST(ScenarioParse, ReadsMoneyInDollarsAndCents) {
    const std::pair<const char*, std::int64_t> amounts[] = {
        {"$0", 0},        {"$12", 1200}, {"$12.5", 1250}, {"$12.05", 1205},
        {"$-2.50", -250}, {"734c", 734}, {"-99c", -99},   {"$21474836.47", 2147483647}};
    for (const auto& [text, cents] : amounts) {
        const auto parsed = scenario::parse(std::string("cash ") + text);
        ASSERT_THAT(parsed.errors, ::testing::IsEmpty()) << text;
        EXPECT_EQ(parsed.actions[0].number, cents) << text;
    }
}

struct Malformed {
    const char* name;
    const char* source;
    int line;
    int column;
    const char* message;
};

void PrintTo(const Malformed& c, std::ostream* out) {
    *out << c.name;
}

const Malformed malformed[] = {
    {"UnknownVerb", "start\njump 3\n", 2, 1, "unknown verb \"jump\""},
    {"BadNumber", "frames ten\n", 1, 8, "bad number \"ten\""},
    {"UnknownPrompt", "complete \"Cash-out $20\"\n", 1, 10, "unknown prompt text"},
    {"UnclosedQuote", "# note\ncomplete \"Banking\n", 2, 10, "unclosed quote"},
    {"BadMoney", "cash 12.50\n", 1, 6, "bad amount"},
    {"TooManyCents", "cash $1.234\n", 1, 6, "bad amount"},
    {"ClerkWithoutCounter", "target clerk\n", 1, 13, "expected a counter"},
    {"ExtraWords", "start now\n", 1, 7, "unexpected \"now\""},
    {"OnlyTwoCoordinates", "walk to 1 2\n", 1, 12, "missing place"},
    {"OtherFile", "write C:/Windows/win.ini \"x\"\n", 1, 7, "unexpected"},
    {"BadSetting", "ini LOSE_MONEY_ON_DEATH\n", 1, 5, "bad setting"},
    {"UnknownExpectation", "expect money $5\n", 1, 8, "unexpected \"money\""},
    {"BadBound", "until arrived max 0\n", 1, 19, "out of range"},
    {"UnknownEscape", "write Banking.dat \"5000\\q0\"\n", 1, 24, "unknown escape"},
    {"ShortByteEscape", "write Banking.dat \"\\x4\"\n", 1, 20, "unknown escape"},
    {"HourPast32Bits", "hour 99999999999\n", 1, 6, "the hour out of range"},
    {"HourPast64Bits", "hour 99999999999999999999\n", 1, 6, "the hour out of range"},
    {"HourInWords", "hour noon\n", 1, 6, "bad number"},
    {"CompleteNothing", "complete\n", 1, 9, "missing prompt"},
    {"UnknownPromptKey", "expect offered Back Deposit\n", 1, 21, "unknown prompt \"Deposit\""},
    {"PromptKeyInPieces", "complete Cash In All\n", 1, 10, "unknown prompt \"Cash\""},
    {"UnknownWait", "until sved\n", 1, 7, "unexpected \"sved\""},
    {"SavedWaitBound", "until saved max 0\n", 1, 17, "out of range"},
    {"HudWaitWithoutText", "until hud max 5\n", 1, 11, "expected the HUD text"},
    {"BlipsInWords", "expect blips some\n", 1, 14, "bad number"},
    {"NotACounter", "target clerk a\n", 1, 14, "expected a counter"},
    {"ProtectOtherFile", "protect Banks.ini read-only\n", 1, 9, "unexpected"},
};

TEST(ScenarioParse, ReadsEscapesInTexts) {
    const auto parsed = scenario::parse("write Banking.dat \"a\\nb\\r\\tc\\\"d\\\\e\\x00\\xfF\"\n");
    ASSERT_THAT(parsed.errors, ::testing::IsEmpty());
    EXPECT_EQ(parsed.actions[0].texts[0], std::string("a\nb\r\tc\"d\\e\0\xff", 12));
}

TEST(ScenarioParse, TakesEveryHourTheClockNativeCouldAnswer) {
    for (const char* hour : {"0", "23", "-2147483648", "2147483647"}) {
        const auto parsed = scenario::parse(std::string("hour ") + hour);
        ASSERT_THAT(parsed.errors, ::testing::IsEmpty()) << hour;
        EXPECT_EQ(parsed.actions[0].number, std::stoll(hour));
    }
    EXPECT_THAT(scenario::parse("hour 2147483648").errors, ::testing::SizeIs(1));
}

TEST(ScenarioParse, CompletesSeveralPromptsInOneAction) {
    const auto parsed = scenario::parse("complete Back Deposits\n");
    ASSERT_THAT(parsed.errors, ::testing::IsEmpty());
    EXPECT_THAT(parsed.actions[0].texts,
                ElementsAre(promptText(PromptKey::Back), promptText(PromptKey::Deposits)));
}

// A prompt is named by its key in any case, or by its exact text in quotes; either
// way the action holds the plug-in's text.
TEST(ScenarioParse, NamesPromptsByKeyOrByText) {
    const std::string cashInAll = promptText(PromptKey::CashInAll);
    const std::string back = promptText(PromptKey::Back);
    const std::pair<std::string, std::vector<std::string>> lines[] = {
        {"complete CashInAll", {cashInAll}},
        {"complete cashinall", {cashInAll}},
        {"complete CASHINALL", {cashInAll}},
        {"complete \"" + cashInAll + "\"", {cashInAll}},
        {"expect not offered CashOut10 \"" + back + "\"", {promptText(PromptKey::CashOut10), back}},
        {"until offered Banking max 5", {promptText(PromptKey::Banking)}},
        {"expect menu", {}},
    };
    for (const auto& [line, texts] : lines) {
        const auto parsed = scenario::parse(line);
        ASSERT_THAT(parsed.errors, ::testing::IsEmpty()) << line;
        EXPECT_EQ(parsed.actions[0].texts, texts) << line;
    }
}

// Counters are lettered from the table, however many rows it has; a letter past
// the last is refused with a hint naming the last.
TEST(ScenarioParse, NamesCountersByTheTablesLetters) {
    const std::string last(1, scenario::counterLetterOf(counterCount - 1));
    const std::string pastLast(1, scenario::counterLetterOf(counterCount));
    for (const char* verb : {"place ", "walk to ", "target clerk ", "vanish blip "}) {
        SCOPED_TRACE(verb);
        const auto lastRow = scenario::parse(verb + last);
        ASSERT_THAT(lastRow.errors, ::testing::IsEmpty());
        const auto& action = lastRow.actions[0];
        EXPECT_EQ(std::max(action.counter, action.place.counter), counterCount - 1);

        const auto past = scenario::parse(verb + pastLast);
        ASSERT_EQ(past.errors.size(), 1u);
        EXPECT_EQ(past.errors[0].message, "no counter " + pastLast);
        EXPECT_EQ(past.errors[0].column, static_cast<int>(std::string(verb).size()) + 1);
        if (counterCount > 1) {
            EXPECT_THAT(past.errors[0].hint, HasSubstr("A to " + last));
        }
    }
}

// Values a scenario names without spelling them: all the blips, the warning line.
TEST(ScenarioParse, TakesCountsAndTextsFromThePlugin) {
    const auto parsed = scenario::parse("expect blips all daytime-only\n"
                                        "expect hud \"$70\" warning\n"
                                        "until hud \"$70\" warning max 200\n");
    ASSERT_THAT(parsed.errors, ::testing::IsEmpty());
    EXPECT_EQ(parsed.actions[0].number, counterCount);
    EXPECT_EQ(parsed.actions[0].word, "daytime-only");
    const std::string warned = std::string("$70 / ") + saveWarningText;
    EXPECT_THAT(parsed.actions[1].texts, ElementsAre(warned));
    EXPECT_THAT(parsed.actions[2].texts, ElementsAre(warned));
    EXPECT_EQ(parsed.actions[2].bound, 200);
}

TEST(ScenarioParse, ReportsEveryMalformedLine) {
    const auto parsed = scenario::parse("frames x\nstart\njump\ncomplete \"Nope\"\n");
    ASSERT_EQ(parsed.errors.size(), 3u);
    EXPECT_EQ(parsed.errors[0].line, 1);
    EXPECT_EQ(parsed.errors[1].line, 3);
    EXPECT_EQ(parsed.errors[2].line, 4);
}

TEST(ScenarioParse, WarnsOfAKeyThePluginDoesNotRead) {
    const auto parsed =
        scenario::parse("ini LOSE_MONEY_ON_DEATH=0 PERCENT_OF_MONEY_LOST_ON_DEAHT=2\n");
    ASSERT_THAT(parsed.errors, ::testing::IsEmpty());
    ASSERT_EQ(parsed.warnings.size(), 1u);
    EXPECT_EQ(parsed.warnings[0].column, 27);
    EXPECT_THAT(parsed.warnings[0].message, HasSubstr("PERCENT_OF_MONEY_LOST_ON_DEAHT"));
    EXPECT_THAT(parsed.actions[0].texts, ::testing::SizeIs(2)); // written all the same
}

// The prompt texts are the plug-in's own: a changed text needs no second edit here.
TEST(ScenarioParse, KnowsThePluginsPromptTexts) {
    EXPECT_THAT(scenario::promptTexts(), ::testing::SizeIs(promptCount));
    EXPECT_THAT(scenario::promptTexts(), Contains(std::string(promptTable[0].text)));
}

class ScenarioMalformed : public ::testing::TestWithParam<Malformed> {};

TEST_P(ScenarioMalformed, IsRefusedWithLineColumnAndHint) {
    const Malformed& m = GetParam();
    const auto parsed = scenario::parse(m.source);
    ASSERT_EQ(parsed.errors.size(), 1u);
    const scenario::ParseError& error = parsed.errors[0];
    EXPECT_EQ(error.line, m.line);
    EXPECT_EQ(error.column, m.column);
    EXPECT_THAT(error.message, HasSubstr(m.message));
    EXPECT_FALSE(error.hint.empty());
}

INSTANTIATE_TEST_SUITE_P(Files, ScenarioMalformed, ::testing::ValuesIn(malformed),
                         [](const auto& test) { return std::string(test.param.name); });

} // namespace
