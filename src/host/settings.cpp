#include "host/settings.h"

#include "host/win32.h"

namespace {
constexpr const char* settingsPath = ".\\Banks.ini";

std::int32_t readKey(const char* key) {
    return static_cast<std::int32_t>(GetPrivateProfileIntA("MISC", key, 1, settingsPath));
}
} // namespace

Settings readSettings() {
    Settings settings;
    settings.loseMoneyOnDeath = readKey(settingLoseMoneyOnDeath) != 0;
    settings.percentOfMoneyLostOnDeath = readKey(settingPercentLostOnDeath);
    return settings;
}
