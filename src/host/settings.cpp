#include "host/settings.h"

#include "native/log.h"
#include "native/win32.h"

namespace {
constexpr const char* settingsPath = ".\\Banks.ini";
constexpr const char* settingsSection = "MISC";

std::int32_t readKey(const char* key, int defaultValue = 1) {
    return static_cast<std::int32_t>(
        GetPrivateProfileIntA(settingsSection, key, defaultValue, settingsPath));
}

// A key Banks.ini does not set gives whatever default is asked for: two different
// defaults tell it from a key set to one of them.
void logKey(const char* key, bool fileFound) {
    const std::int32_t value = readKey(key);
    LogLine line;
    line << "Setting " << key << " = " << std::int64_t{value};
    if (!fileFound) {
        line << " (the default: there is no Banks.ini)";
    } else if (readKey(key, 2) != value) {
        line << " (the default: Banks.ini does not set it)";
    } else {
        line << " (from Banks.ini)";
    }
    writeLog(line);
}
} // namespace

Settings readSettings() {
    Settings settings;
    settings.loseMoneyOnDeath = readKey(settingLoseMoneyOnDeath) != 0;
    settings.percentOfMoneyLostOnDeath = readKey(settingPercentLostOnDeath);
    return settings;
}

void logSettings() {
    const bool fileFound = GetFileAttributesA(settingsPath) != INVALID_FILE_ATTRIBUTES;
    logKey(settingLoseMoneyOnDeath, fileFound);
    logKey(settingPercentLostOnDeath, fileFound);
}
