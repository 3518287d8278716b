// Reading ".\Banks.ini" through GetPrivateProfileIntA (wine's real one in the
// windows build, the stand-in natively).

#include "host/settings.h"
#include "support/fixture.h"

namespace {

struct SettingsCase {
    const char* name;
    const char* file; // nullptr: no Banks.ini at all
    bool loseMoneyOnDeath;
    std::int32_t percentOfMoneyLostOnDeath;
};

const SettingsCase settingsCases[] = {
    {"NoFile", nullptr, true, 1},
    {"LoseOff", "[MISC]\r\nLOSE_MONEY_ON_DEATH=0\r\n", false, 1},
    {"LoseOne", "[MISC]\r\nLOSE_MONEY_ON_DEATH=1\r\n", true, 1},
    {"LoseTwo", "[MISC]\r\nLOSE_MONEY_ON_DEATH=2\r\n", true, 1},
    {"Quarter", "[MISC]\r\nPERCENT_OF_MONEY_LOST_ON_DEATH=4\r\n", true, 4},
    {"Both", "[MISC]\nLOSE_MONEY_ON_DEATH=0\nPERCENT_OF_MONEY_LOST_ON_DEATH=2\n", false, 2},
    {"OtherSection", "[OTHER]\nLOSE_MONEY_ON_DEATH=0\n", true, 1},
};

class SettingsTest : public GameTest, public ::testing::WithParamInterface<SettingsCase> {};

TEST_P(SettingsTest, ReadsBothKeysWithTheirDefaults) {
    const SettingsCase& c = GetParam();
    if (c.file != nullptr) {
        writeFile("Banks.ini", c.file);
    }
    const Settings settings = readSettings();
    EXPECT_EQ(settings.loseMoneyOnDeath, c.loseMoneyOnDeath);
    EXPECT_EQ(settings.percentOfMoneyLostOnDeath, c.percentOfMoneyLostOnDeath);
}

INSTANTIATE_TEST_SUITE_P(Files, SettingsTest, ::testing::ValuesIn(settingsCases),
                         [](const auto& test) { return std::string(test.param.name); });

} // namespace
