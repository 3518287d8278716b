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

// What a death does with the settings, in a player's words, beside the value.
void appendLoseMeaning(LogLine& line, const Settings& settings) {
    line << (settings.loseMoneyOnDeath
                 ? ": you lose cash when you die, as much as PERCENT_OF_MONEY_LOST_ON_DEATH says"
                 : ": you keep your cash when you die");
}

void appendShareMeaning(LogLine& line, const Settings& settings) {
    const std::int32_t divisor = settings.percentOfMoneyLostOnDeath;
    if (!settings.loseMoneyOnDeath) {
        line << ": not used, as LOSE_MONEY_ON_DEATH is 0";
    } else if (divisor <= 0) {
        line << ": a death takes none of your cash";
    } else if (divisor == 1) {
        line << ": a death takes all your cash";
    } else if (divisor == 2) {
        line << ": a death takes half your cash";
    } else {
        line << ": a death takes 1/" << std::int64_t{divisor} << " of your cash";
    }
}

// A key Banks.ini does not set gives whatever default is asked for: two different
// defaults tell it from a key set to one of them.
void logKey(const char* key, bool fileFound, const Settings& settings,
            void (*appendMeaning)(LogLine&, const Settings&)) {
    const std::int32_t value = readKey(key);
    LogLine line;
    line << "Setting " << key << " = " << std::int64_t{value};
    appendMeaning(line, settings);
    if (!fileFound) {
        line << " (the default: there is no Banks.ini)";
    } else if (readKey(key, 2) != value) {
        line << " (the default: Banks.ini does not set it)";
    } else {
        line << " (from Banks.ini)";
    }
    writeLog(line);
}
// interim: one key of another section, its default kept for a value out of range.
std::int32_t readInterim(const char* section, const char* key, std::int32_t defaultValue,
                         std::int32_t low, std::int32_t high) {
    const auto value =
        static_cast<std::int32_t>(GetPrivateProfileIntA(section, key, defaultValue, settingsPath));
    return value >= low && value <= high ? value : defaultValue;
}

// interim: the keys of [HOURS] and [MAP], until the reader of every key lands.
void readSiteKeys(Settings& settings) {
    settings.openHour = readInterim("HOURS", "OPEN_HOUR", firstOpenHour, 0, 23);          // interim
    settings.lastOpenHour = readInterim("HOURS", "LAST_OPEN_HOUR", lastOpenHour, 0, 23);  // interim
    settings.lockDoors = readInterim("HOURS", "LOCK_DOORS", 1, 0, 1) != 0;                // interim
    settings.waitUntilMorning = readInterim("HOURS", "WAIT_UNTIL_MORNING", 0, 0, 1) != 0; // interim
    settings.showBlips = readInterim("MAP", "SHOW_BLIPS", 1, 0, 1) != 0;                  // interim
}
} // namespace

Settings readSettings() {
    Settings settings;
    settings.loseMoneyOnDeath = readKey(settingLoseMoneyOnDeath) != 0;
    settings.percentOfMoneyLostOnDeath = readKey(settingPercentLostOnDeath);
    readSiteKeys(settings);
    return settings;
}

SiteRules siteRules(const Settings& settings) {
    return SiteRules{settings.openHour, settings.lastOpenHour, settings.lockDoors,
                     settings.showBlips};
}

void logSettings(const Settings& settings) {
    const bool fileFound = GetFileAttributesA(settingsPath) != INVALID_FILE_ATTRIBUTES;
    logKey(settingLoseMoneyOnDeath, fileFound, settings, appendLoseMeaning);
    logKey(settingPercentLostOnDeath, fileFound, settings, appendShareMeaning);
}
