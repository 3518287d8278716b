/*
 * Turns Banks.ini into a Settings object, hands its parts on as prompt texts and site rules, and
 * logs where each value came from. Reading starts from the defaults in Settings and replaces them
 * with values that pass the checks. The two MISC keys go through the lenient Windows integer call,
 * the numberKeys rows and the texts through the strict readers. Logging reads the file again
 * instead of remembering findings, so logSettings should get the Settings that readSettings
 * returned from the same file.
 */
#include "host/settings.h"

#include "host/money_prompts.h"
#include "host/setting_text.h"
#include "native/log.h"
#include "native/win32.h"

namespace {
// The leading ".\" ties the file to the current directory; Windows looks for a bare file name in
// its own directory.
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
    // The value divides the cash, whatever its key is called: 50 is logged as 1/50, not as half.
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

constexpr const char* noFileSource = " (the default: there is no Banks.ini)";
constexpr const char* notSetSource = " (the default: Banks.ini does not set it)";
constexpr const char* fileSource = " (from Banks.ini)";

// A key Banks.ini does not set gives whatever default is asked for: two different
// defaults tell it from a key set to one of them.
void logKey(const char* key, bool fileFound, const Settings& settings,
            void (*appendMeaning)(LogLine&, const Settings&)) {
    // An unset key reads as 1 here and as 2 in the second read below, so the two differ. A key set
    // to 1 or 2 reads the same both times and is credited to the file.
    const std::int32_t value = readKey(key);
    LogLine line;
    line << "Setting " << key << " = " << std::int64_t{value};
    appendMeaning(line, settings);
    if (!fileFound) {
        line << noFileSource;
    } else if (readKey(key, 2) != value) {
        line << notSetSource;
    } else {
        line << fileSource;
    }
    writeLog(line);
}

std::int32_t defaultOf(const NumberKey& row) {
    // A fresh Settings supplies the default, so the member initialisers in settings.h are the one
    // place to change it. Each row sets exactly one of number and flag, and the null one must not
    // be dereferenced.
    const Settings defaults;
    return row.number != nullptr ? defaults.*row.number : (defaults.*row.flag ? 1 : 0);
}

void store(Settings& settings, const NumberKey& row, std::int32_t value) {
    if (row.number != nullptr) {
        settings.*row.number = value;
    } else {
        settings.*row.flag = value != 0;
    }
}

FoundValue foundValueOf(const NumberKey& row) {
    return readSettingValue(row.section, row.key, settingsPath);
}

// A missing or refused value comes back as the row's default, so callers can use the result
// without looking at the finding.
NumberReading readNumberKey(const NumberKey& row, const FoundValue& found) {
    return readNumber(found, row.lowest, row.highest, defaultOf(row));
}

// Returns a reference to the whole array, as copyFoundText takes its field by exact size. The
// index follows textKeyName: the prompts, then the debt label, then the save warning. shownTextOf
// must keep the same order, or the log would pair keys with the wrong texts.
char (&textField(Settings& settings, int index))[settingTextCapacity] {
    if (index < promptCount) {
        return settings.promptTexts[index];
    }
    return index == promptCount ? settings.debtText : settings.saveWarningText;
}

const char* shownTextOf(const ShownTexts& shown, int index) {
    if (index < promptCount) {
        return shown.prompts[index];
    }
    return index == promptCount ? shown.debtLabel : shown.saveWarning;
}

void appendNumberMeaning(LogLine& line, const NumberKey& row, std::int32_t value) {
    // The flag test keeps a plain number of 0, such as WEEKLY_INTEREST_PERCENT, away from
    // offMeaning, which is null in number rows.
    line << ": " << (row.flag != nullptr && value == 0 ? row.offMeaning : row.meaning);
}

void logNumberKey(const NumberKey& row, bool fileFound) {
    const FoundValue found = foundValueOf(row);
    // Judged by the same function as in readSettings, so the log shows the value in use. With
    // WEEKLY_INTEREST_PERCENT=150 the line gives 5, then says that "150" is out of range, 0 to
    // 100.
    const NumberReading reading = readNumberKey(row, found);
    LogLine line;
    line << "Setting " << row.key << " = " << std::int64_t{reading.value};
    appendNumberMeaning(line, row, reading.value);
    if (!fileFound) {
        line << noFileSource;
    } else if (reading.finding == Finding::NotSet) {
        line << notSetSource;
    } else if (reading.finding == Finding::Taken) {
        line << fileSource;
    } else {
        line << " (the default: Banks.ini's ";
        appendFoundText(line, found);
        line << (reading.finding == Finding::NotANumber ? " is not a whole number"
                 : row.flag != nullptr                  ? " is not 0 or 1"
                                                        : " is out of range");
        // A 0/1 key has already been told "is not 0 or 1", so only number keys get their limits
        // added.
        if (reading.finding == Finding::OutOfRange && row.flag == nullptr) {
            line << ", " << std::int64_t{row.lowest} << " to " << std::int64_t{row.highest};
        }
        line << ")";
    }
    writeLog(line);
}

// A text Banks.ini sets, taken or not, gets a line of its own; the rest share one.
void logTexts(const Settings& settings, bool fileFound) {
    ShownTextChoices choices;
    // The texts are composed from the settings first, so the log quotes what the player sees,
    // including the default that replaces a refused text.
    chooseShownTexts(settings, choices);
    ShownTexts shown;
    composeShownTexts(choices, shown);
    LogLine unset;
    unset << "Texts as built in ("
          << (fileFound ? "Banks.ini does not set them" : "there is no Banks.ini") << "):";
    int unsetCount = 0;
    for (int i = 0; i < textKeyCount; ++i) {
        const FoundValue found = readSettingValue(textSection, textKeyName(i), settingsPath);
        const TextFinding finding = checkText(found);
        if (finding == TextFinding::NotSet) {
            // The count picks the separator, and afterwards tells whether the shared line has any
            // key to report.
            unset << (unsetCount++ == 0 ? " " : ", ") << textKeyName(i);
            continue;
        }
        LogLine line;
        line << "Text " << textKeyName(i) << " = \"" << shownTextOf(shown, i) << "\"";
        if (finding == TextFinding::Taken) {
            line << fileSource;
        } else {
            line << " (the default: Banks.ini's text " << textFindingReason(finding) << ")";
        }
        writeLog(line);
    }
    if (unsetCount > 0) {
        writeLog(unset);
    }
}
} // namespace

bool readsSetting(const char* section, const char* key) {
    if (sameSettingName(section, settingsSection)) {
        // Returning at once is right only while no numberKeys row uses section MISC; such a row
        // would never be reached from here.
        return sameSettingName(key, settingLoseMoneyOnDeath) ||
               sameSettingName(key, settingPercentLostOnDeath);
    }
    for (const NumberKey& row : numberKeys) {
        if (sameSettingName(section, row.section) && sameSettingName(key, row.key)) {
            return true;
        }
    }
    if (sameSettingName(section, textSection)) {
        for (int i = 0; i < textKeyCount; ++i) {
            if (sameSettingName(key, textKeyName(i))) {
                return true;
            }
        }
    }
    return false;
}

Settings readSettings() {
    Settings settings;
    settings.loseMoneyOnDeath = readKey(settingLoseMoneyOnDeath) != 0;
    settings.percentOfMoneyLostOnDeath = readKey(settingPercentLostOnDeath);
    for (const NumberKey& row : numberKeys) {
        // Stored whatever the finding, since a refused value has already become the default.
        store(settings, row, readNumberKey(row, foundValueOf(row)).value);
    }
    for (int i = 0; i < textKeyCount; ++i) {
        const FoundValue found = readSettingValue(textSection, textKeyName(i), settingsPath);
        // A text that is unset or refused leaves its field empty, which stands for the default
        // text.
        if (checkText(found) == TextFinding::Taken) {
            copyFoundText(found, textField(settings, i));
        }
    }
    return settings;
}

void chooseShownTexts(const Settings& settings, ShownTextChoices& choices) {
    for (int i = 0; i < promptCount; ++i) {
        choices.prompts[i] = settings.promptTexts[i];
    }
    // A prompt shows the amount of the transaction it starts.
    const MoneyTerms terms = moneyTermsOf(settings);
    for (int i = 0; i < moneyActionCount; ++i) {
        const auto action = static_cast<MoneyAction>(i);
        // Amounts are filed under the prompt's index, not the transaction's. The cast index is
        // never negative, because money_prompts.cpp asserts at compile time that every transaction
        // has exactly one prompt. Entries of prompts without a transaction are not touched here.
        choices.amounts[static_cast<int>(moneyPromptOf(action))] =
            actionAmountDollars(action, terms);
    }
    choices.debtLabel = settings.debtText;
    choices.saveWarning = settings.saveWarningText;
}

SiteRules siteRules(const Settings& settings) {
    // The values are matched by position, so swapping the two hours would still compile and change
    // when the banks open.
    return SiteRules{settings.openHour, settings.lastOpenHour, settings.lockDoors,
                     settings.showBlips};
}

void logSettings(const Settings& settings) {
    // Checked once for all keys, because a missing file and an unset key both read as empty and
    // could not be told apart later.
    const bool fileFound = GetFileAttributesA(settingsPath) != INVALID_FILE_ATTRIBUTES;
    logKey(settingLoseMoneyOnDeath, fileFound, settings, appendLoseMeaning);
    logKey(settingPercentLostOnDeath, fileFound, settings, appendShareMeaning);
    for (const NumberKey& row : numberKeys) {
        logNumberKey(row, fileFound);
    }
    logTexts(settings, fileFound);
}
