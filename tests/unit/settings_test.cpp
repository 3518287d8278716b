// Reading ".\Banks.ini" through GetPrivateProfileIntA: wine's real one in the
// windows build, the stand-in natively. Both builds must agree on every row.

#include "host/settings.h"
#include "support/fixture.h"

#include <filesystem>

namespace {

class SettingsTest : public GameTest {};

// Both keys set to the same text; `raw` is the integer Windows makes of it.
struct ValueCase {
    const char* name;
    const char* text;
    std::int32_t raw;
};

void PrintTo(const ValueCase& c, std::ostream* out) {
    *out << c.name;
}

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

class SettingsValueTest : public SettingsTest, public ::testing::WithParamInterface<ValueCase> {};

TEST_P(SettingsValueTest, BothKeysReadTheValueAsWindowsDoes) {
    const ValueCase& c = GetParam();
    writeFile("Banks.ini", std::string("[MISC]\r\nLOSE_MONEY_ON_DEATH=") + c.text +
                               "\r\nPERCENT_OF_MONEY_LOST_ON_DEATH=" + c.text + "\r\n");
    const Settings settings = readSettings();
    EXPECT_EQ(settings.loseMoneyOnDeath, c.raw != 0);
    EXPECT_EQ(settings.percentOfMoneyLostOnDeath, c.raw);
}

INSTANTIATE_TEST_SUITE_P(Values, SettingsValueTest, ::testing::ValuesIn(valueCases),
                         [](const auto& test) { return std::string(test.param.name); });

struct FileCase {
    const char* name;
    const char* file; // nullptr: no Banks.ini at all
    bool loseMoneyOnDeath;
    std::int32_t percentOfMoneyLostOnDeath;
};

void PrintTo(const FileCase& c, std::ostream* out) {
    *out << c.name;
}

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
    std::filesystem::create_directory(workDir / "Banks.ini");
    const Settings settings = readSettings();
    EXPECT_TRUE(settings.loseMoneyOnDeath);
    EXPECT_EQ(settings.percentOfMoneyLostOnDeath, 1);
}

TEST_F(SettingsTest, AMegabyteOfJunkGivesTheDefaultsAndAKeyAfterItIsFound) {
    std::string junk;
    const std::string pattern = "ab=[]\n x\r;";
    while (junk.size() < (1u << 20)) {
        junk += pattern;
    }
    writeFile("Banks.ini", junk);
    EXPECT_EQ(readSettings().percentOfMoneyLostOnDeath, 1);
    writeFile("Banks.ini", junk + "\r\n[MISC]\r\nPERCENT_OF_MONEY_LOST_ON_DEATH=4\r\n");
    EXPECT_EQ(readSettings().percentOfMoneyLostOnDeath, 4);
}

} // namespace
