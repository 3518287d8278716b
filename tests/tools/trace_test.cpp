// The trace a modder reads: natives by name, texts and hashed names as words,
// and only the frames and natives asked for.

#include "account/transactions.h"
#include "play_in_folder.h"
#include "runner.h"
#include "scenario.h"
#include "ui/prompt_table.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <regex>

using ::testing::AllOf;
using ::testing::Contains;
using ::testing::Each;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

namespace {

namespace fs = std::filesystem;

void keepTrace(const teller::Step& step, void* lines) {
    auto& all = *static_cast<std::vector<std::string>*>(lines);
    all.insert(all.end(), step.trace.begin(), step.trace.end());
}

std::vector<std::string> traceOf(const char* scenarioText, const teller::TraceFilter& filter) {
    teller::Options options;
    options.trace = true;
    options.traceFilter = filter;
    std::vector<std::string> lines;
    playInFreshFolder("trace", scenarioText, options, keepTrace, &lines);
    return lines;
}

// GoogleTest's own regular expressions are too simple on Windows: std::regex.
MATCHER_P(fullMatch, pattern, std::string("matches ") + pattern) {
    return std::regex_match(arg, std::regex(pattern));
}

const char* visit = "hour 12\nplace A\nstart\ntarget clerk A\nframes 3\n";

TEST(Trace, NamesNativesAndShowsTextsAndHashedNames) {
    teller::TraceFilter filter;
    ASSERT_TRUE(teller::parseFrameRange("1", filter));
    const auto lines = traceOf(visit, filter);
    const std::string text = promptText(PromptKey::Banking);
    const std::string control = promptSpec(PromptKey::Banking).control;
    EXPECT_THAT(lines, Contains(AllOf(StartsWith("frame 1: _UI_PROMPT_SET_TEXT ("),
                                      EndsWith(", \"" + text + "\") -> nothing"))));
    EXPECT_THAT(lines, Contains(AllOf(StartsWith("frame 1: _UI_PROMPT_SET_CONTROL_ACTION ("),
                                      HasSubstr(", " + control + ")"))));
    EXPECT_THAT(lines, Contains(HasSubstr("GET_HASH_KEY (\"" + control + "\") -> " + control)));
    for (const std::string& line : lines) {
        // Arguments: texts and game strings as their text, never as a raw slot.
        EXPECT_THAT(line.substr(0, line.rfind(" -> ")), Not(HasSubstr("0x0000"))) << line;
    }
}

TEST(Trace, ShowsOnlyTheFramesAndNativesAskedFor) {
    teller::TraceFilter filter;
    ASSERT_TRUE(teller::parseFrameRange("2-3", filter));
    filter.natives = {"_UI_PROMPT_SET_ENABLED", "0x4605C66E"};
    const auto lines = traceOf(visit, filter);
    ASSERT_FALSE(lines.empty());
    EXPECT_THAT(
        lines,
        Each(fullMatch("frame [23]: (_UI_PROMPT_SET_ENABLED|IS_PLAYER_TARGETTING_ANYTHING) .*")));
    EXPECT_THAT(lines, Contains(HasSubstr("IS_PLAYER_TARGETTING_ANYTHING")));
}

// A prompt's handle reads as the prompt's text, and the cash natives' cents as
// dollars and cents, in the arguments and in what the calls return.
TEST(Trace, ShowsPromptsByTheirTextAndCashInDollars) {
    teller::TraceFilter filter;
    filter.natives = {"_UI_PROMPT_", "_MONEY_"};
    const auto lines = traceOf("hour 12\ncash $12.34\nplace A\nstart\ntarget clerk A\nframes 1\n"
                               "complete Banking\ntarget none\nuntil arrived max 600\nframes 1\n"
                               "complete Deposits\nframes 1\ncomplete CashInAll\nframes 1\n",
                               filter);
    const std::string banking = "prompt \"" + std::string(promptText(PromptKey::Banking)) + "\"";
    EXPECT_THAT(lines, Contains(HasSubstr("_UI_PROMPT_REGISTER_BEGIN () -> " + banking)));
    EXPECT_THAT(lines,
                Contains(HasSubstr("_UI_PROMPT_SET_ENABLED (" + banking + ", 1) -> nothing")));
    EXPECT_THAT(lines, Contains(HasSubstr("_MONEY_GET_CASH_BALANCE () -> $12.34")));
    EXPECT_THAT(lines, Contains(HasSubstr("_MONEY_DECREMENT_CASH_BALANCE ($12.34) -> 1")));
    for (const std::string& line : lines) {
        // No prompt native shows a bare handle: 0x500 and up, in steps of 7.
        EXPECT_FALSE(std::regex_search(line, std::regex(R"(_UI_PROMPT_[A-Z_]+ \(1[0-9]{3}[,)])")))
            << line;
    }
}

// A credit's toast names its label and amount with var-string's label form: the
// trace shows the label as text and the amount as a number (it once read the
// number as a text).
TEST(Trace, ShowsAVarStringOfALabelAndANumber) {
    teller::TraceFilter filter;
    filter.natives = {"VAR_STRING"};
    const auto lines = traceOf("write Banks.ini \"[CREDIT]\\nOFFER_CREDITS=1\\n\"\nhour 12\n"
                               "place A\nstart\ntarget clerk A\nframes 1\ncomplete Banking\n"
                               "target none\nuntil arrived max 600\nframes 1\ncomplete Credits\n"
                               "frames 1\ncomplete Credit300\nframes 1\n",
                               filter);
    EXPECT_THAT(lines, Contains(HasSubstr("VAR_STRING (2, \"MISSION_COMPLETE_LOAN_FEED\", " +
                                          std::to_string(credit300Dollars) + ") -> game string")));
}

TEST(Trace, ReadsFrameRanges) {
    struct Case {
        const char* text;
        bool valid;
        std::uint64_t first;
        std::uint64_t last;
    };
    const Case cases[] = {
        {"60-62", true, 60, 62}, {"60", true, 60, 60}, {"60-", true, 60, UINT64_MAX},
        {"62-60", false, 0, 0},  {"x", false, 0, 0},   {"-3", false, 0, 0}};
    for (const Case& c : cases) {
        teller::TraceFilter filter;
        ASSERT_EQ(teller::parseFrameRange(c.text, filter), c.valid) << c.text;
        if (c.valid) {
            EXPECT_EQ(filter.firstFrame, c.first) << c.text;
            EXPECT_EQ(filter.lastFrame, c.last) << c.text;
        }
    }
}

} // namespace
