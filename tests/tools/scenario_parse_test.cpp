// Scenario files: what a modder writes is read, and a malformed file is refused
// with the line, the column and a hint before anything runs.

#include "line_parser.h"
#include "near_miss.h"
#include "prompt_keys.h"
#include "scenario.h"
#include "ui/hud.h"
#include "ui/prompts.h"
#include "verb_table.h"
#include "world/counters.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

// Gives the name from the verb table and not the word typed, so a line "Frame" compares equal to
// "frames".
std::string verbOf(const scenario::Action& a) {
    return a.verb->name;
}

// An action without a check gives "", so comparing it with a check's name fails the test instead
// of reading through a null pointer.
std::string checkOf(const scenario::Action& a) {
    return a.check != nullptr ? a.check->name : "";
}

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
    EXPECT_EQ(verbOf(a[0]), "write");
    EXPECT_EQ(a[0].file, scenario::GameFile::BankingDat);
    EXPECT_THAT(a[0].texts, ElementsAre("5000 0"));
    // An ini line that names no section gets MISC put in front of its pairs, so texts[0] is the
    // section in either form.
    EXPECT_THAT(a[1].texts,
                ElementsAre("MISC", "LOSE_MONEY_ON_DEATH=0", "PERCENT_OF_MONEY_LOST_ON_DEATH=2"));
    EXPECT_EQ(a[3].number, 14);
    EXPECT_EQ(a[3].line, 5);
    // Amounts are held in cents: $12.50 here and 1250c in a[10] both come out as 1250.
    EXPECT_EQ(a[4].number, 1250);
    EXPECT_EQ(a[5].place.kind, scenario::Place::Kind::Counter);
    EXPECT_EQ(a[6].target, sim::TargetKind::Clerk);
    EXPECT_EQ(a[7].prompts, std::vector{PromptKey::Banking});
    EXPECT_EQ(a[8].wait.kind, sim::Condition::Kind::Arrived);
    EXPECT_EQ(a[8].bound, 600);
    EXPECT_EQ(checkOf(a[9]), "menu");
    EXPECT_THAT(a[9].prompts, ElementsAre(PromptKey::Deposits, PromptKey::Back));
    EXPECT_EQ(a[10].number, 1250);
    EXPECT_EQ(a[11].place.kind, scenario::Place::Kind::Point);
    EXPECT_FLOAT_EQ(a[11].place.point.y, -20.5f);
    EXPECT_EQ(verbOf(a[12]), "restart script");
}

// The words of the language are read in any case, as the prompt keys are; texts
// in quotes and counter letters are not.
TEST(ScenarioParse, ReadsVerbsAndWordsInAnyCase) {
    const auto parsed = scenario::parse("START\n"
                                        "Frame\n"
                                        "Restart Script\n"
                                        "UNTIL SAVED MAX 5\n"
                                        "Until Offered banking\n"
                                        "EXPECT NOT OFFERED back\n"
                                        "Expect Doors Locked\n"
                                        "Protect BANKING.DAT Read-Only\n"
                                        "Target Clerk A\n");
    ASSERT_THAT(parsed.errors, ::testing::IsEmpty());
    const auto& a = parsed.actions;
    ASSERT_EQ(a.size(), 9u);
    EXPECT_EQ(verbOf(a[0]), "start");
    EXPECT_EQ(verbOf(a[1]), "frames");
    // With no number after it, the verb stands for one frame.
    EXPECT_EQ(a[1].number, 1);
    EXPECT_EQ(verbOf(a[2]), "restart script");
    EXPECT_EQ(verbOf(a[3]), "until saved");
    EXPECT_EQ(a[3].bound, 5);
    EXPECT_EQ(a[4].wait.kind, sim::Condition::Kind::Offered);
    // The wait holds the prompt's displayed text, looked up from the key, while complete and
    // expect hold the keys themselves.
    EXPECT_EQ(a[4].wait.text, promptText(PromptKey::Banking));
    EXPECT_EQ(checkOf(a[5]), "not offered");
    EXPECT_EQ(a[6].doors, scenario::Doors::Locked);
    EXPECT_EQ(a[7].file, scenario::GameFile::BankingDat);
    EXPECT_TRUE(a[7].readOnly);
    EXPECT_EQ(a[8].target, sim::TargetKind::Clerk);
}

TEST(ScenarioParse, ReadsAFileFromAWindowsEditor) {
    // The text opens with the three bytes of a UTF-8 byte order mark and ends its lines with CR
    // LF. Neither may reach the first verb, the number or the stored source line, which is
    // compared below without its CR.
    const auto parsed = scenario::parse("\xEF\xBB\xBFstart\r\nframes 2\r\n");
    ASSERT_THAT(parsed.errors, ::testing::IsEmpty());
    ASSERT_EQ(parsed.actions.size(), 2u);
    EXPECT_EQ(parsed.actions[1].number, 2);
    EXPECT_EQ(parsed.actions[1].source, "frames 2");
}

TEST(ScenarioParse, ReadsMoneyInDollarsAndCents) {
    // A single digit after the point means tens of cents, so $12.5 is 12 * 100 + 50 = 1250, while
    // $12.05 is 1205. The minus sign follows the dollar sign but leads in the form with c. The
    // last amount is 2147483647 cents, the largest signed 32-bit value.
    const std::pair<const char*, std::int64_t> amounts[] = {
        {"$0", 0},        {"$12", 1200}, {"$12.5", 1250}, {"$12.05", 1205},
        {"$-2.50", -250}, {"734c", 734}, {"-99c", -99},   {"$21474836.47", 2147483647}};
    for (const auto& [text, cents] : amounts) {
        const auto parsed = scenario::parse(std::string("cash ") + text);
        ASSERT_THAT(parsed.errors, ::testing::IsEmpty()) << text;
        EXPECT_EQ(parsed.actions[0].number, cents) << text;
    }
}

// One refused scenario and where its error must point. Lines and columns count from 1, and message
// needs to be only a part of the real one.
struct Malformed {
    const char* name;
    const char* source;
    int line;
    int column;
    const char* message;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in a failure
// instead of the raw bytes of the struct.
void PrintTo(const Malformed& c, std::ostream* out) {
    *out << c.name;
}

// The column is where the offending word starts, the opening quote of an unclosed text, or the
// backslash of a bad escape. When a word is missing at the end it is one past the line: "target
// clerk" has 12 characters, so the error is at 13. The two large hours differ in that 99999999999
// still fits 64 bits and the longer one does not; both must be called out of range, not a bad
// number.
const Malformed malformed[] = {
    {"UnknownVerb", "start\njump 3\n", 2, 1, "unknown verb \"jump\""},
    {"BadNumber", "frames ten\n", 1, 8, "bad number \"ten\""},
    {"UnknownPrompt", "complete \"Not a prompt of any menu\"\n", 1, 10, "unknown prompt text"},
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
    {"KeptFileZero", "expect kept 0 none\n", 1, 13, "which kept file out of range"},
    {"MenuNameAndPrompts", "expect menu main Back\n", 1, 18, "unexpected words after the menu"},
    {"KeptWithoutBytes", "expect kept 1\n", 1, 14, "expected the file's bytes"},
    {"LogWithoutText", "expect log Banking.dat\n", 1, 12, "expected a part of a log line"},
};

TEST(ScenarioParse, ReadsEscapesInTexts) {
    const auto parsed = scenario::parse("write Banking.dat \"a\\nb\\r\\tc\\\"d\\\\e\\x00\\xfF\"\n");
    ASSERT_THAT(parsed.errors, ::testing::IsEmpty());
    // The explicit length of 12 is needed because the text holds a zero byte, at which a plain
    // literal would end after "e". The last byte also shows that the hex digits may mix cases.
    EXPECT_EQ(parsed.actions[0].texts[0], std::string("a\nb\r\tc\"d\\e\0\xff", 12));
}

TEST(ScenarioParse, TakesEveryHourTheClockNativeCouldAnswer) {
    // The range is that of a signed 32-bit integer, not 0 to 23, so a scenario can also play an
    // hour no real clock shows. One past the top, 2147483648, is refused below.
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
    // The prompts stay in the order written, and one line with two prompts makes one action, not
    // two.
    EXPECT_THAT(parsed.actions[0].prompts, ElementsAre(PromptKey::Back, PromptKey::Deposits));
}

// A prompt is named by its key in any case, or by its exact text in quotes; either
// way the action holds the prompt's key.
TEST(ScenarioParse, NamesPromptsByKeyOrByText) {
    const std::string cashInAll = promptText(PromptKey::CashInAll);
    const std::string back = promptText(PromptKey::Back);
    // The lines have no line break at the end, so this also covers a last line without one. Keys
    // and quoted texts may be mixed in one list, and "expect menu" with nothing after it is valid:
    // it yields an empty list, not an error.
    const std::pair<std::string, std::vector<PromptKey>> lines[] = {
        {"complete CashInAll", {PromptKey::CashInAll}},
        {"complete cashinall", {PromptKey::CashInAll}},
        {"complete CASHINALL", {PromptKey::CashInAll}},
        {"complete \"" + cashInAll + "\"", {PromptKey::CashInAll}},
        {"expect not offered CashOut10 \"" + back + "\"", {PromptKey::CashOut10, PromptKey::Back}},
        {"until offered Banking max 5", {PromptKey::Banking}},
        {"expect menu", {}},
    };
    for (const auto& [line, keys] : lines) {
        const auto parsed = scenario::parse(line);
        ASSERT_THAT(parsed.errors, ::testing::IsEmpty()) << line;
        EXPECT_EQ(parsed.actions[0].prompts, keys) << line;
    }
}

// A slip of a verb, a check, a word or a prompt is answered with what was likely
// meant; a word near nothing gets the plain hint.
TEST(ScenarioParse, HintsAtTheWordANearMissMeant) {
    // The misspelled keys and texts are cut from the table's own entries, so the cases hold when a
    // prompt is renamed: one loses its last letter, one its first, and one gains a space at the
    // end.
    const std::string key = promptSpec(PromptKey::Deposits).key;
    const std::string text = promptText(PromptKey::Deposits);
    struct Case {
        std::string line;
        std::string hint; // "" when no word is near
    };
    const Case cases[] = {
        {"strat", "did you mean start? "},
        {"UNTL saved", "did you mean until? "},
        {"expect offerd Back", "did you mean offered? "},
        {"until sved", "did you mean saved? "},
        {"target clerck A", "did you mean clerk? "},
        {"complete " + key.substr(0, key.size() - 1), "did you mean " + key + "? "},
        {"complete \"" + text.substr(1) + "\"", "did you mean \"" + text + "\"? "},
        {"complete \"" + scenario::promptTexts()[0] + " \"",
         "did you mean \"" + scenario::promptTexts()[0] + "\"? "},
        {"jump 3", ""},
        {"complete Nothing_Like_Any_Key", ""},
    };
    for (const Case& c : cases) {
        const auto parsed = scenario::parse(c.line);
        ASSERT_EQ(parsed.errors.size(), 1u) << c.line;
        const std::string& hint = parsed.errors[0].hint;
        // A line near no known word must still be refused, but its hint may not suggest one. In
        // the other cases the suggestion must come first, and more advice may follow it.
        if (c.hint.empty()) {
            EXPECT_THAT(hint, Not(HasSubstr("did you mean"))) << c.line;
        } else {
            EXPECT_THAT(hint, ::testing::StartsWith(c.hint)) << c.line;
        }
    }
}

TEST(NearMiss, CountsEditsIgnoringCase) {
    struct Case {
        const char* a;
        const char* b;
        int distance;
    };
    // Two neighbouring letters swapped count as one edit, so "svaed" is 1 away from "saved" and
    // not 2. "abc" to "cab" is 2, since the c moves past two letters: one removal and one
    // insertion. "kitten" to "sitting" takes two replacements and one added letter.
    const Case cases[] = {
        {"saved", "SAVED", 0}, {"save", "saved", 1},
        {"svaed", "saved", 1}, {"sved", "saved", 1},
        {"", "hud", 3},        {"kitten", "sitting", 3},
        {"abc", "cab", 2},     {"offered", "offered", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(scenario::editDistance(c.a, c.b), c.distance) << c.a << " / " << c.b;
    }
}

TEST(NearMiss, OffersEveryWordAtTheLeastDistanceAndNoneTooFar) {
    const std::vector<std::string> known = {"arrived", "offered", "frame", "frames", "saved"};
    // "frame" is 1 edit away and "frames" 2, so only the nearer is offered. For "framez" both are
    // 1 away, and a tie returns both in the order of the known list.
    EXPECT_THAT(scenario::nearestWords("fram", known), ElementsAre("frame"));
    EXPECT_THAT(scenario::nearestWords("framez", known), ElementsAre("frame", "frames"));
    // Distance ignores case, so "Frame" and "frame" are both at 0 from the known word. Only the
    // exact spelling is left out, as there is nothing to correct in it.
    EXPECT_THAT(scenario::nearestWords("Frame", known), ElementsAre("frame")); // a case slip
    EXPECT_THAT(scenario::nearestWords("frame", known), ::testing::IsEmpty()); // itself
    EXPECT_THAT(scenario::nearestWords("hud", known), ::testing::IsEmpty());
    EXPECT_EQ(scenario::didYouMean("framez", known, true),
              "did you mean \"frame\" or \"frames\"? ");
}

// Counters are lettered from the table, however many rows it has; a letter past
// the last is refused with a hint naming the last.
TEST(ScenarioParse, NamesCountersByTheTablesLetters) {
    const std::string last(1, scenario::counterLetterOf(counterCount - 1));
    // Rows count from 0, so the last letter belongs to counterCount - 1 and the letter for
    // counterCount is the first without a row.
    const std::string pastLast(1, scenario::counterLetterOf(counterCount));
    for (const char* verb : {"place ", "walk to ", "target clerk ", "vanish blip "}) {
        SCOPED_TRACE(verb);
        const auto lastRow = scenario::parse(verb + last);
        ASSERT_THAT(lastRow.errors, ::testing::IsEmpty());
        const auto& action = lastRow.actions[0];
        // Some verbs name a counter as a place and others name it directly, so the row can be in
        // either field. Taking the larger lets one check serve all four verbs.
        EXPECT_EQ(std::max(action.counter, action.place.counter), counterCount - 1);

        const auto past = scenario::parse(verb + pastLast);
        ASSERT_EQ(past.errors.size(), 1u);
        EXPECT_EQ(past.errors[0].message, "no counter " + pastLast);
        // The verb strings include their trailing space, so the letter stands one column after
        // them: "place " has 6 characters and the error is at 7.
        EXPECT_EQ(past.errors[0].column, static_cast<int>(std::string(verb).size()) + 1);
        // The range "A to ..." is looked for only when the table has more than one row.
        if (counterCount > 1) {
            EXPECT_THAT(past.errors[0].hint, HasSubstr("A to " + last));
        }
    }
}

// Values a scenario names without spelling them: all the blips, the warning line.
TEST(ScenarioParse, TakesCountsAndTextsFromThePlugin) {
    const auto parsed = scenario::parse("expect blips all daytime-only\n"
                                        "expect hud \"$70\" warning\n"
                                        "until hud \"$70\" warning max 200\n"
                                        "expect blips 2\n");
    ASSERT_THAT(parsed.errors, ::testing::IsEmpty());
    // The word "all" is replaced by the table's row count during parsing, so the action holds a
    // plain number like the one from "expect blips 2".
    EXPECT_EQ(parsed.actions[0].number, counterCount);
    EXPECT_EQ(parsed.actions[0].daytimeOnly, true);
    // The word "warning" is folded into the expected text: the amount, " / " and the plug-in's
    // warning make one string, not two entries.
    const std::string warned = std::string("$70 / ") + saveWarningText;
    EXPECT_THAT(parsed.actions[1].texts, ElementsAre(warned));
    EXPECT_THAT(parsed.actions[2].texts, ElementsAre(warned));
    EXPECT_EQ(parsed.actions[2].bound, 200);
    // Unset differs from false: a line that says nothing of daytime leaves the optional empty.
    EXPECT_EQ(parsed.actions[3].daytimeOnly, std::nullopt);
}

TEST(ScenarioParse, ReadsTheChecksOfKeptFilesAndTheLog) {
    const auto parsed = scenario::parse("expect kept 1 \"12.75 300\"\n"
                                        "expect kept 9999 none\n"
                                        "expect log \"Banking.dat.bad\"\n");
    ASSERT_THAT(parsed.errors, ::testing::IsEmpty());
    const auto& a = parsed.actions;
    EXPECT_EQ(checkOf(a[0]), "kept");
    EXPECT_EQ(a[0].number, 1);
    EXPECT_THAT(a[0].texts, ElementsAre("12.75 300"));
    EXPECT_EQ(a[1].number, 9999);
    // "none" is a flag of its own, so a file that must be absent cannot be confused with one
    // expected to hold some text.
    EXPECT_TRUE(a[1].none);
    EXPECT_EQ(checkOf(a[2]), "log");
    EXPECT_THAT(a[2].texts, ElementsAre("Banking.dat.bad"));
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
    // The warning points at the second pair: "ini " takes 4 columns and the first pair 21, so with
    // the space between them the misspelled key starts at 27.
    EXPECT_EQ(parsed.warnings[0].column, 27);
    EXPECT_THAT(parsed.warnings[0].message, HasSubstr("PERCENT_OF_MONEY_LOST_ON_DEAHT"));
    // Written all the same, after the section's name.
    EXPECT_THAT(parsed.actions[0].texts, ::testing::SizeIs(3));
}

// `ini` with a section: the section first, then the pairs as the file gets them.
struct IniCase {
    // The name becomes part of the test's name, so it must be unique among the rows and made of
    // letters, digits or underscores.
    const char* name;
    const char* line;
    std::vector<std::string> texts; // empty: an error
    const char* warning;            // in the one warning, or nullptr for none
};

void PrintTo(const IniCase& c, std::ostream* out) {
    *out << c.name;
}

// The section keeps the case it was typed in and loses its brackets. A quoted value keeps its
// quotes, a "#" inside them starts no comment, and escapes are already turned into bytes. The
// expected literal is split after \xBC because C++ would read the following "c" as one more hex
// digit.
const IniCase iniCases[] = {
    {"Section",
     "ini [CREDIT] OFFER_CREDITS=1 RATE_PERCENT=20",
     {"CREDIT", "OFFER_CREDITS=1", "RATE_PERCENT=20"},
     nullptr},
    {"SectionInAnyCase", "ini [text] deposits=Einzahlen", {"text", "deposits=Einzahlen"}, nullptr},
    {"QuotedSpaces",
     "ini [TEXT] Back=\"Go back # now\" Debt=Schulden",
     {"TEXT", "Back=\"Go back # now\"", "Debt=Schulden"},
     nullptr},
    {"EscapeInAQuotedValue",
     "ini [TEXT] Back=\"Zur\\xC3\\xBCck\"",
     {"TEXT", "Back=\"Zur\xC3\xBC"
              "ck\""},
     nullptr},
    {"KeyOfAnotherSection",
     "ini [MAP] OFFER_CREDITS=1",
     {"MAP", "OFFER_CREDITS=1"},
     "there it reads SHOW_BLIPS;"},
    {"UnknownSection", "ini [BANK] X=1", {"BANK", "X=1"}, "it reads no key in that section"},
    {"EmptySection", "ini [] X=1", {}, nullptr},
    {"UnclosedSection", "ini [CREDIT OFFER_CREDITS=1", {}, nullptr},
    {"SectionAlone", "ini [CREDIT]", {}, nullptr},
    {"UnclosedQuote", "ini [TEXT] Back=\"Go back", {}, nullptr},
};

class ScenarioParseIni : public ::testing::TestWithParam<IniCase> {};

TEST_P(ScenarioParseIni, ReadsTheSectionAndItsPairs) {
    const IniCase& c = GetParam();
    const auto parsed = scenario::parse(std::string(c.line) + "\n");
    // An empty list marks a line that must be refused. The test returns here, before actions[0] is
    // read, since a refused line need not have left an action.
    if (c.texts.empty()) {
        EXPECT_THAT(parsed.errors, ::testing::SizeIs(1));
        return;
    }
    ASSERT_THAT(parsed.errors, ::testing::IsEmpty());
    EXPECT_EQ(parsed.actions[0].texts, c.texts);
    // Without an expected warning there must be none at all, so a valid key that starts to draw a
    // warning fails its row.
    if (c.warning == nullptr) {
        EXPECT_THAT(parsed.warnings, ::testing::IsEmpty());
    } else {
        ASSERT_EQ(parsed.warnings.size(), 1u);
        EXPECT_THAT(parsed.warnings[0].hint, HasSubstr(c.warning));
    }
}

// Each row becomes a test named after it, so one failing row does not hide the rest and can be run
// alone by its name.
INSTANTIATE_TEST_SUITE_P(Lines, ScenarioParseIni, ::testing::ValuesIn(iniCases),
                         [](const auto& test) { return std::string(test.param.name); });

// The prompt texts are the plug-in's own: a changed text needs no second edit here.
TEST(ScenarioParse, KnowsThePluginsPromptTexts) {
    // The size check catches a prompt left out of or added to the parser's list, and the next line
    // catches a list filled from other texts.
    EXPECT_THAT(scenario::promptTexts(), ::testing::SizeIs(promptCount));
    EXPECT_THAT(scenario::promptTexts(), Contains(std::string(promptTable[0].text)));
}

class ScenarioMalformed : public ::testing::TestWithParam<Malformed> {};

TEST_P(ScenarioMalformed, IsRefusedWithLineColumnAndHint) {
    const Malformed& m = GetParam();
    const auto parsed = scenario::parse(m.source);
    // Exactly one error is required: a single slip must not set off further ones. The assertion is
    // fatal because errors[0] is read next.
    ASSERT_EQ(parsed.errors.size(), 1u);
    const scenario::ParseError& error = parsed.errors[0];
    EXPECT_EQ(error.line, m.line);
    EXPECT_EQ(error.column, m.column);
    EXPECT_THAT(error.message, HasSubstr(m.message));
    // Every refusal must carry some advice, even where no known word is near; what it says is
    // checked in the tests of hints.
    EXPECT_FALSE(error.hint.empty());
}

INSTANTIATE_TEST_SUITE_P(Files, ScenarioMalformed, ::testing::ValuesIn(malformed),
                         [](const auto& test) { return std::string(test.param.name); });

// A menu named stands for its prompts as the prompt table lists them.
TEST(ScenarioParse, AMenuByItsNameIsTheTablesMenu) {
    // "deposit" is valid here as a menu's name, although "Deposit" is refused as a prompt key in
    // the malformed rows. Menu names are read in any case, and the comparison below also fixes the
    // order of the prompts.
    const auto parsed = scenario::parse("expect menu deposit\nexpect menu MAIN\n");
    ASSERT_TRUE(parsed.errors.empty());
    ASSERT_EQ(parsed.actions.size(), 2u);
    EXPECT_THAT(parsed.actions[0].prompts, ElementsAreArray(depositMenuOrder));
    EXPECT_THAT(parsed.actions[1].prompts, ElementsAreArray(mainMenuOrder));
}

} // namespace
