#include "host/settings.h"

#include "native/win32.h"

namespace {
constexpr const char* settingsPath = ".\\Banks.ini";

std::int32_t readKey(const char* key) {
    return static_cast<std::int32_t>(GetPrivateProfileIntA("MISC", key, 1, settingsPath));
}
} // namespace

Settings readSettings() {
    Settings settings;
    settings.loseMoneyOnDeath = readKey("LOSE_MONEY_ON_DEATH") != 0;
    settings.percentOfMoneyLostOnDeath = readKey("PERCENT_OF_MONEY_LOST_ON_DEATH");
    return settings;
}
