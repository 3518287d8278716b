// Reading ".\Banks.ini" through GetPrivateProfileIntA and GetPrivateProfileStringA:
// wine's real ones in the windows build, the stand-ins natively. Both builds must
// agree on every row.

#include "host/settings.h"
#include "sim/game_folder.h"
#include "support/fixture.h"
#include "support/log_lines.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>

namespace {

// Gives the TEST_F cases here and the parameterized fixtures below one common base, so each reads
// a Banks.ini in the game folder that GameTest supplies.
class SettingsTest : public GameTest {};

// Both keys set to the same text; `raw` is the integer Windows makes of it.
struct ValueCase {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* name;
    const char* text;
    // The percentage setting must equal this number exactly; the on/off setting must be true
    // whenever it is not 0.
    std::int32_t raw;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ValueCase. Without it a failing row would be printed as raw bytes, pointers included.
void PrintTo(const ValueCase& c, std::ostream* out) {
    *out << c.name;
}

// Numbers wrap modulo 2^32: 2147483648 becomes -2147483648, and -2147483649 becomes 2147483647.
// For "Huge", 29 nines leave 2684354559, which as a signed number is -1610612737; all 35 digits
// would leave -1, so the row also proves the cut. "Empty" can expect 1 for both keys because their
// defaults are true and 1.
const ValueCase valueCases[] = {
    {"Zero", "0", 0},
    {"MinusOne", "-1", -1},
    {"Two", "2", 2},
    {"Four", "4", 4},
    {"Largest", "2147483647", 2147483647},
    {"OnePastLargest", "2147483648", -2147483647 - 1}, // wraps
    {"BelowSmallest", "-2147483649", 2147483647},      // wraps
    {"Letters", "abc", 0},
    {"LeadingSpace", " 7", 7},
    {"TrailingLetters", "7abc", 7},
    {"Hexadecimal", "0x10", 16},
    {"Empty", "", 1}, // an empty value counts as missing
    {"Quoted", "\"9\"", 9},
    {"Plus", "+5", 5},
    {"TwoNumbers", "1 2", 1},
    {"Huge", "99999999999999999999999999999999999", -1610612737}, // cut to 29 digits, wraps
};

// TEST_P needs both bases: SettingsTest brings the game folder, WithParamInterface brings
// GetParam.
class SettingsValueTest : public SettingsTest, public ::testing::WithParamInterface<ValueCase> {};

TEST_P(SettingsValueTest, BothKeysReadTheValueAsWindowsDoes) {
    const ValueCase& c = GetParam();
    // Both keys go into one file, so a single read checks the same text as a switch and as a
    // number.
    writeFile("Banks.ini", std::string("[MISC]\r\nLOSE_MONEY_ON_DEATH=") + c.text +
                               "\r\nPERCENT_OF_MONEY_LOST_ON_DEATH=" + c.text + "\r\n");
    const Settings settings = readSettings();
    // Any number but 0 switches the loss on: "-1" and "2" give true, while "abc" reads as 0 and
    // gives false.
    EXPECT_EQ(settings.loseMoneyOnDeath, c.raw != 0);
    // No range is applied to this key: -1 and 2147483647 must come through unchanged.
    EXPECT_EQ(settings.percentOfMoneyLostOnDeath, c.raw);
}

// The lambda names each test after its row, as in
// Values/SettingsValueTest.BothKeysReadTheValueAsWindowsDoes/Hexadecimal, where GoogleTest would
// otherwise use a bare index.
INSTANTIATE_TEST_SUITE_P(Values, SettingsValueTest, ::testing::ValuesIn(valueCases),
                         [](const auto& test) { return std::string(test.param.name); });

// Here the layout of the whole file varies, and each row states both settings, so a key that is
// left out is checked for its default too.
struct FileCase {
    const char* name;
    const char* file; // nullptr: no Banks.ini at all
    bool loseMoneyOnDeath;
    std::int32_t percentOfMoneyLostOnDeath;
};

void PrintTo(const FileCase& c, std::ostream* out) {
    *out << c.name;
}

// The defaults are true and 1, and each key falls back by itself: "LoseOff" turns the loss off but
// leaves the percentage at 1. When a key is given twice the first wins, so 5 then 6 reads as 5.
// With a byte order mark in front, [MISC] must still be recognised; were the section missed, the
// default true would come back instead of false.
const FileCase fileCases[] = {
    {"NoFile", nullptr, true, 1},
    {"LoseOff", "[MISC]\r\nLOSE_MONEY_ON_DEATH=0\r\n", false, 1},
    {"LoseOne", "[MISC]\r\nLOSE_MONEY_ON_DEATH=1\r\n", true, 1},
    {"LoseTwo", "[MISC]\r\nLOSE_MONEY_ON_DEATH=2\r\n", true, 1},
    {"Quarter", "[MISC]\r\nPERCENT_OF_MONEY_LOST_ON_DEATH=4\r\n", true, 4},
    {"UnixLineEnds", "[MISC]\nLOSE_MONEY_ON_DEATH=0\nPERCENT_OF_MONEY_LOST_ON_DEATH=2\n", false, 2},
    {"SectionMissing", "[OTHER]\r\nLOSE_MONEY_ON_DEATH=0\r\n", true, 1},
    {"KeyTwice",
     "[MISC]\r\nPERCENT_OF_MONEY_LOST_ON_DEATH=5\r\nPERCENT_OF_MONEY_LOST_ON_DEATH=6\r\n", true, 5},
    {"AnyCaseAndSpacing", "[ misc ]\r\n  percent_of_money_lost_on_death  =  12  \r\n", true, 12},
    {"CommentedOut", "[MISC]\r\n;LOSE_MONEY_ON_DEATH=0\r\n", true, 1},
    {"ByteOrderMark", "\xEF\xBB\xBF[MISC]\r\nLOSE_MONEY_ON_DEATH=0\r\n", false, 1},
};

class SettingsFileTest : public SettingsTest, public ::testing::WithParamInterface<FileCase> {};

TEST_P(SettingsFileTest, ReadsBothKeysWithTheirDefaults) {
    const FileCase& c = GetParam();
    // For the "NoFile" row nothing is written, which relies on the fixture's folder starting
    // without a Banks.ini.
    if (c.file != nullptr) {
        writeFile("Banks.ini", c.file);
    }
    const Settings settings = readSettings();
    EXPECT_EQ(settings.loseMoneyOnDeath, c.loseMoneyOnDeath);
    EXPECT_EQ(settings.percentOfMoneyLostOnDeath, c.percentOfMoneyLostOnDeath);
}

INSTANTIATE_TEST_SUITE_P(Files, SettingsFileTest, ::testing::ValuesIn(fileCases),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(SettingsTest, AFolderNamedBanksIniGivesTheDefaults) {
    // The path exists but cannot be read as a file, and that must end like a missing file, not in
    // an error.
    std::filesystem::create_directory(workDir / "Banks.ini");
    const Settings settings = readSettings();
    EXPECT_TRUE(settings.loseMoneyOnDeath);
    EXPECT_EQ(settings.percentOfMoneyLostOnDeath, 1);
}

TEST_F(SettingsTest, AMegabyteOfJunkGivesTheDefaultsAndAKeyAfterItIsFound) {
    std::string junk;
    // These ten bytes mix the characters that carry meaning in an ini file: equals sign, brackets,
    // semicolon, a line feed and a lone carriage return.
    const std::string pattern = "ab=[]\n x\r;";
    // Stops at the first multiple of ten that reaches 1048576, which is 104858 copies or 1048580
    // bytes.
    while (junk.size() < (1u << 20)) {
        junk += pattern;
    }
    writeFile("Banks.ini", junk);
    EXPECT_EQ(readSettings().percentOfMoneyLostOnDeath, 1);
    // The junk ends in a semicolon, so the line break in front of [MISC] is needed; without it the
    // section header would stand on a comment line. The second read must also see the new content,
    // so readSettings may not keep the result of the first.
    writeFile("Banks.ini", junk + "\r\n[MISC]\r\nPERCENT_OF_MONEY_LOST_ON_DEATH=4\r\n");
    EXPECT_EQ(readSettings().percentOfMoneyLostOnDeath, 4);
}

// The other keys are read strictly, as text: each row sets one key and names the
// value Teller uses and how its log line ends.
namespace strict {

// Rows cover a value taken, a text that is no whole number, and a number out of range; the last
// two fall back to the default and the log says why. "0x7" is refused here although the [MISC]
// keys read "0x10" as 16. A number too big for any integer is reported as out of range, not as
// malformed, and a long refused text is quoted only in part, with dots after it.
struct NumberCase {
    const char* name;
    const char* section;
    const char* key;
    const char* text; // as Banks.ini writes it after '='
    // The value expected in the settings and in the log. A flag counts as 0 or 1.
    std::int32_t used;
    // Compared with the end of the line only; the wording between the value and this ending is
    // left unchecked.
    const char* lineEnd;
};

void PrintTo(const NumberCase& c, std::ostream* out) {
    *out << c.name;
}

// clang-format off
const NumberCase numberCases[] = {
    {"Taken", "CREDIT", "RATE_PERCENT", "25", 25, " (from Banks.ini)"},
    {"SpacesAndPlus", "AMOUNTS", "CASH_OUT_SMALL", "  +25  ", 25, " (from Banks.ini)"},
    {"Quoted", "HOURS", "OPEN_HOUR", "\"7\"", 7, " (from Banks.ini)"},
    {"LeadingZeros", "HOURS", "OPEN_HOUR", "007", 7, " (from Banks.ini)"},
    {"Lowest", "CREDIT", "WEEKLY_INTEREST_PERCENT", "0", 0, " (from Banks.ini)"},
    {"Highest", "AMOUNTS", "CREDIT_LARGE", "1000000", 1000000, " (from Banks.ini)"},
    {"FlagOff", "MAP", "SHOW_BLIPS", "0", 0, " (from Banks.ini)"},
    {"FlagOn", "CREDIT", "OFFER_CREDITS", "1", 1, " (from Banks.ini)"},
    {"Empty", "CREDIT", "RATE_PERCENT", "", 10, " (the default: Banks.ini does not set it)"},
    {"Letters", "CREDIT", "RATE_PERCENT", "abc", 10,
     " (the default: Banks.ini's \"abc\" is not a whole number)"},
    {"TrailingLetters", "AMOUNTS", "CASH_OUT_MEDIUM", "75 dollars", 50,
     " (the default: Banks.ini's \"75 dollars\" is not a whole number)"},
    {"Decimal", "AMOUNTS", "CASH_OUT_LARGE", "12.5", 200,
     " (the default: Banks.ini's \"12.5\" is not a whole number)"},
    {"Hexadecimal", "HOURS", "OPEN_HOUR", "0x7", 6,
     " (the default: Banks.ini's \"0x7\" is not a whole number)"},
    {"TwoNumbers", "HOURS", "LAST_OPEN_HOUR", "1 2", 23,
     " (the default: Banks.ini's \"1 2\" is not a whole number)"},
    {"SignAlone", "CREDIT", "RATE_PERCENT", "-", 10,
     " (the default: Banks.ini's \"-\" is not a whole number)"},
    {"AboveRange", "CREDIT", "RATE_PERCENT", "101", 10,
     " (the default: Banks.ini's \"101\" is out of range, 1 to 100)"},
    {"BelowRange", "CREDIT", "RATE_PERCENT", "0", 10,
     " (the default: Banks.ini's \"0\" is out of range, 1 to 100)"},
    {"NegativeHour", "HOURS", "OPEN_HOUR", "-1", 6,
     " (the default: Banks.ini's \"-1\" is out of range, 0 to 23)"},
    {"PastTheLargestAmount", "AMOUNTS", "CREDIT_SMALL", "1000001", 300,
     " (the default: Banks.ini's \"1000001\" is out of range, 1 to 1000000)"},
    {"NoAmountOfZero", "AMOUNTS", "CASH_OUT_SMALL", "0", 10,
     " (the default: Banks.ini's \"0\" is out of range, 1 to 1000000)"},
    {"PastAnyInteger", "AMOUNTS", "CREDIT_MEDIUM", "99999999999999999999999", 1000,
     " (the default: Banks.ini's \"99999999999999999999999\" is out of range, 1 to 1000000)"},
    {"FlagTwo", "CREDIT", "OFFER_CREDITS", "2", 0,
     " (the default: Banks.ini's \"2\" is not 0 or 1)"},
    {"FlagWord", "HOURS", "LOCK_DOORS", "yes", 1,
     " (the default: Banks.ini's \"yes\" is not a whole number)"},
    {"LongJunk", "HOURS", "WAIT_UNTIL_MORNING", "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx", 0,
     " (the default: Banks.ini's \"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx...\" is not a whole number)"},
};
// clang-format on

const NumberKey& rowOf(const char* key) {
    for (const NumberKey& row : numberKeys) {
        // Both sides are compared as text. The key comes in as a pointer, and comparing pointers
        // would test addresses.
        if (std::string(row.key) == key) {
            return row;
        }
    }
    // ADD_FAILURE marks the test as failed but lets it go on, and it works in a function that
    // returns a value, where FAIL would not compile. The first row is returned only so that the
    // reference is valid, so numberKeys may not be empty.
    ADD_FAILURE() << "no row for " << key;
    return numberKeys[0];
}

std::int32_t fieldOf(const Settings& settings, const NumberKey& row) {
    // A row points to either a number member or a flag member of Settings. When number is null,
    // flag is used without a check, so it has to be set. Flags turn into 1 or 0 to be comparable
    // with NumberCase::used.
    return row.number != nullptr ? settings.*row.number : (settings.*row.flag ? 1 : 0);
}

class NumberKeyTest : public SettingsTest, public ::testing::WithParamInterface<NumberCase> {};

TEST_P(NumberKeyTest, AKeyIsTakenOnlyAsAWholeNumberInItsRangeAndTheLogSaysWhichAndWhy) {
    const NumberCase& c = GetParam();
    // For the "Taken" row this writes [CREDIT] and RATE_PERCENT=25, and no other key.
    writeFile("Banks.ini", std::string("[") + c.section + "]\r\n" + c.key + "=" + c.text + "\r\n");
    const Settings settings = readSettings();
    const NumberKey& row = rowOf(c.key);
    EXPECT_EQ(fieldOf(settings, row), c.used);
    // Must come before logLines, which reads back what this writes.
    logSettings(settings);
    // The colon after the value closes the number, so a line saying "= 10: " cannot pass for an
    // expected "= 1: ".
    const std::string start =
        std::string("Setting ") + c.key + " = " + std::to_string(c.used) + ": ";
    const std::vector<std::string> lines = logLines(workDir);
    const auto line = std::find_if(lines.begin(), lines.end(),
                                   [&](const std::string& l) { return l.starts_with(start); });
    // Fatal on purpose: the next check dereferences the iterator, which is invalid at the end of
    // the list. A failure prints the whole log.
    ASSERT_NE(line, lines.end()) << ::testing::PrintToString(lines);
    EXPECT_TRUE(line->ends_with(c.lineEnd)) << *line;
}

INSTANTIATE_TEST_SUITE_P(Values, NumberKeyTest, ::testing::ValuesIn(numberCases),
                         [](const auto& test) { return std::string(test.param.name); });

struct TextCase {
    const char* name;
    // A std::string, so that rows can build texts of an exact length, such as 63 or 64 bytes.
    std::string text; // as Banks.ini writes it after "Deposits="
    // The prompt's expected text: the one from the file when it is taken, the built-in "Deposits"
    // when it is refused.
    std::string shown;
    // Only the reason; the test wraps it in the rest of the log line's ending.
    const char* lineEnd; // "" for a text taken
};

void PrintTo(const TextCase& c, std::ostream* out) {
    *out << c.name;
}

// The limit is 63 bytes, so 64 already falls back. Quotes are dropped but the spaces inside them
// stay. The malformed rows are C0 AF, a two-byte form of the slash; ED A0 80, the surrogate D800;
// and F4 90 80 80, which is 110000 hexadecimal, one past the last character. A \x escape takes in
// every hexadecimal digit after it, so a new row must not put a letter from a to f or a digit
// straight behind one.
const TextCase textCases[] = {
    {"Plain", "Einzahlen", "Einzahlen", ""},
    {"Accents", "D\xC3\xA9p\xC3\xB4ts", "D\xC3\xA9p\xC3\xB4ts", ""},
    {"FourByteCharacter", "Bank \xF0\x9F\x92\xB0", "Bank \xF0\x9F\x92\xB0", ""},
    {"QuotedSpaces", "\"  Put in  \"", "  Put in  ", ""},
    {"Longest", std::string(63, 'd'), std::string(63, 'd'), ""},
    {"OneByteTooLong", std::string(64, 'd'), "Deposits", "is longer than 63 bytes"},
    {"FarTooLong", std::string(300, 'd'), "Deposits", "is longer than 63 bytes"},
    {"Tab", "Put\tin", "Deposits", "holds a control character"},
    {"Escape", "Put\x1Bin", "Deposits", "holds a control character"},
    {"Delete", "Put\x7Fin", "Deposits", "holds a control character"},
    {"LoneContinuation", "Put \x80 in", "Deposits", "is not UTF-8"},
    {"CutSequence", "Put \xC3", "Deposits", "is not UTF-8"},
    {"Overlong", "Put \xC0\xAF", "Deposits", "is not UTF-8"},
    {"Surrogate", "Put \xED\xA0\x80", "Deposits", "is not UTF-8"},
    {"PastTheLastCharacter", "Put \xF4\x90\x80\x80", "Deposits", "is not UTF-8"},
    {"Latin1", "D\xE9p\xF4ts", "Deposits", "is not UTF-8"},
};

class TextKeyTest : public SettingsTest, public ::testing::WithParamInterface<TextCase> {};

TEST_P(TextKeyTest, ATextIsShownOnlyWhenItIsShortWellFormedUtf8WithoutControlCharacters) {
    const TextCase& c = GetParam();
    writeFile("Banks.ini", "[TEXT]\r\nDeposits=" + c.text + "\r\n");
    const Settings settings = readSettings();
    ShownTextChoices choices;
    // A text goes through three steps: readSettings reads it, this picks it or the built-in one,
    // and composeShownTexts writes the result into shown. The settings must outlive the choices.
    chooseShownTexts(settings, choices);
    ShownTexts shown;
    composeShownTexts(choices, shown);
    EXPECT_EQ(shown.prompts[static_cast<int>(PromptKey::Deposits)], c.shown);
    logSettings(settings);
    // A text taken gives: Text Deposits = "Einzahlen" (from Banks.ini). A refused one shows the
    // built-in text and the reason.
    const std::string expected =
        "Text Deposits = \"" + c.shown + "\"" +
        (*c.lineEnd == '\0' ? std::string(" (from Banks.ini)")
                            : std::string(" (the default: Banks.ini's text ") + c.lineEnd + ")");
    // Contains compares whole lines here, so a refused text may not be echoed in its line, unlike
    // a refused number.
    EXPECT_THAT(logLines(workDir), ::testing::Contains(expected));
}

INSTANTIATE_TEST_SUITE_P(Texts, TextKeyTest, ::testing::ValuesIn(textCases),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(SettingsTest, TheHudLinesTakeTheirTextsAndEveryUnsetTextIsNamedInOneLine) {
    // Two texts are set, and Back is present but empty, which must count as not set.
    writeFile("Banks.ini", "[TEXT]\r\nDebt=Schulden\r\nSaveWarning=Nicht gespeichert\r\n"
                           "Back=\r\n");
    const Settings settings = readSettings();
    ShownTextChoices choices;
    chooseShownTexts(settings, choices);
    ShownTexts shown;
    composeShownTexts(choices, shown);
    EXPECT_STREQ(shown.debtLabel, "Schulden");
    EXPECT_STREQ(shown.saveWarning, "Nicht gespeichert");
    EXPECT_STREQ(shown.prompts[static_cast<int>(PromptKey::Back)], "Back");
    logSettings(settings);
    const auto lines = logLines(workDir);
    EXPECT_THAT(lines, ::testing::Contains("Text Debt = \"Schulden\" (from Banks.ini)"));
    // AllOf inside Contains asks for one single line that meets all three conditions. Back has to
    // be in that list because its value is empty. The names between the checked parts are not
    // compared.
    EXPECT_THAT(lines,
                ::testing::Contains(::testing::AllOf(
                    ::testing::StartsWith("Texts as built in (Banks.ini does not set "
                                          "them): WaitUntilMorning, Banking,"),
                    ::testing::HasSubstr(" Deposits, Back, "), ::testing::EndsWith("Credit5000"))));
}

// An amount's prompt shows the amount set, in its row's own form.
struct AmountCase {
    const char* name;
    // Goes right behind the [AMOUNTS] header, so "" sets no amount. A row may also open another
    // section, as "TextBeforeAmount" does to show that a text from [TEXT] wins over the amount.
    const char* ini;
    // The key's name keeps the built-in amount whatever is set: with CASH_OUT_SMALL=25 the prompt
    // CashOut10 shows "Cash-out $25".
    PromptKey prompt;
    // The odd row writes 3OO with two letters O, which is no whole number, so its prompt falls
    // back to $300.
    const char* shown;
};

void PrintTo(const AmountCase& c, std::ostream* out) {
    *out << c.name;
}

// The built-in texts, copied from the rows on purpose: a changed row shows here.
const AmountCase amountCases[] = {
    {"SmallCashOutAsBuiltIn", "", PromptKey::CashOut10, "Cash-out $10"},
    {"MediumCashOutAsBuiltIn", "", PromptKey::CashOut50, "Cash-out $50"},
    {"LargeCashOutAsBuiltIn", "", PromptKey::CashOut200, "Cash-out $200"},
    {"SmallCreditAsBuiltIn", "", PromptKey::Credit300, "$300 credit"},
    {"MediumCreditAsBuiltIn", "", PromptKey::Credit1000, "$1000 credit"},
    {"LargeCreditAsBuiltIn", "", PromptKey::Credit5000, "$5000 Credit"},
    {"SmallCashOut", "CASH_OUT_SMALL=25", PromptKey::CashOut10, "Cash-out $25"},
    {"LargeCashOutOfOneDollar", "CASH_OUT_LARGE=1", PromptKey::CashOut200, "Cash-out $1"},
    {"MediumCredit", "CREDIT_MEDIUM=750", PromptKey::Credit1000, "$750 credit"},
    {"LargeCreditAtMost", "CREDIT_LARGE=1000000", PromptKey::Credit5000, "$1000000 Credit"},
    {"OddAmountShowsTheDefault", "CREDIT_SMALL=3OO", PromptKey::Credit300, "$300 credit"},
    {"TextBeforeAmount", "CASH_OUT_SMALL=25\r\n[TEXT]\r\nCashOut10=Ein wenig", PromptKey::CashOut10,
     "Ein wenig"},
};

class AmountTextTest : public SettingsTest, public ::testing::WithParamInterface<AmountCase> {};

TEST_P(AmountTextTest, APromptWithAnAmountShowsTheAmountSet) {
    const AmountCase& c = GetParam();
    writeFile("Banks.ini", std::string("[AMOUNTS]\r\n") + c.ini + "\r\n");
    const Settings settings = readSettings(); // the choices point into it
    ShownTextChoices choices;
    chooseShownTexts(settings, choices);
    ShownTexts shown;
    composeShownTexts(choices, shown);
    // Compares characters, not addresses, and includes each row's own wording: only the largest
    // credit is written with a capital C.
    EXPECT_STREQ(shown.prompts[static_cast<int>(c.prompt)], c.shown);
}

INSTANTIATE_TEST_SUITE_P(Amounts, AmountTextTest, ::testing::ValuesIn(amountCases),
                         [](const auto& test) { return std::string(test.param.name); });

#ifdef TELLER_SOURCE_DIR
// The shipped file, copied to Banks.ini as the guide says, is today's Teller.
TEST_F(SettingsTest, TheShippedFileGivesEveryDefaultAndNoComplaint) {
    const auto shipped =
        sim::readWholeFile(std::filesystem::path(TELLER_SOURCE_DIR) / "dist/Banks.default.ini");
    // Fatal, since the next line dereferences the result.
    ASSERT_TRUE(shipped.has_value());
    writeFile("Banks.ini", *shipped);
    const Settings settings = readSettings();
    // A Settings built without reading any file holds the defaults, so the expected values need no
    // second list here.
    const Settings defaults;
    for (const NumberKey& row : numberKeys) {
        EXPECT_EQ(fieldOf(settings, row), fieldOf(defaults, row)) << row.key;
    }
    logSettings(settings);
    const auto lines = logLines(workDir);
    // Lines about a refused number or text contain "Banks.ini's", so its absence means nothing in
    // the shipped file was refused.
    EXPECT_THAT(lines, ::testing::Each(::testing::Not(::testing::HasSubstr("Banks.ini's"))));
    EXPECT_THAT(lines, ::testing::Contains(::testing::StartsWith("Texts as built in")));
    // The space after "Text" keeps the "Texts as built in" line out of the count. Zero means that
    // the shipped file sets no text itself.
    EXPECT_EQ(logLinesStartingWith(workDir, "Text "), 0);
    // Equal values are not enough: a key missing from the shipped file would still have its
    // default above, but its line would not end in "from Banks.ini". A new row in numberKeys
    // therefore needs its line in the shipped file.
    for (const NumberKey& row : numberKeys) {
        EXPECT_THAT(lines, ::testing::Contains(::testing::AllOf(
                               ::testing::StartsWith(std::string("Setting ") + row.key + " = "),
                               ::testing::EndsWith(" (from Banks.ini)"))));
    }
}
#endif

} // namespace strict

} // namespace
