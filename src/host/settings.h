#pragma once
// The settings file ".\Banks.ini", read at each start of the script.

#include "account/transactions.h"
#include "ui/prompt_table.h"
#include "ui/shown_texts.h"
#include "world/bank_sites.h"

#include <cstdint>

// Room for one text of [TEXT]: at most 63 bytes of UTF-8 and the terminating zero.
constexpr int settingTextCapacity = shownTextCapacity;

// Every setting, read at start-up and never changed afterwards. The defaults are
// what Teller does without a Banks.ini.
struct Settings {
    // [MISC]
    // "LOSE_MONEY_ON_DEATH" is not 0.
    bool loseMoneyOnDeath = true;
    // "PERCENT_OF_MONEY_LOST_ON_DEATH" as read: a divisor.
    std::int32_t percentOfMoneyLostOnDeath = 1;

    // [CREDIT]
    bool offerCredits = false;              // OFFER_CREDITS
    std::int32_t weeklyInterestPercent = 5; // WEEKLY_INTEREST_PERCENT, 0 to 100
    std::int32_t ratePercent =
        defaultRatePercent; // RATE_PERCENT, 1 to 100: one rate's share of the debt

    // [HOURS]
    // OPEN_HOUR and LAST_OPEN_HOUR, 0 to 23 each; an opening hour after the last
    // open hour keeps the banks open across midnight.
    std::int32_t openHour = ::firstOpenHour;
    std::int32_t lastOpenHour = ::lastOpenHour;
    bool lockDoors = true;         // LOCK_DOORS
    bool waitUntilMorning = false; // WAIT_UNTIL_MORNING

    // [MAP]
    bool showBlips = true; // SHOW_BLIPS

    // [AMOUNTS], whole dollars from 1 to 1,000,000
    std::int32_t cashOutSmall = cashOut10Cents / 100;  // CASH_OUT_SMALL
    std::int32_t cashOutMedium = cashOut50Cents / 100; // CASH_OUT_MEDIUM
    std::int32_t cashOutLarge = cashOut200Cents / 100; // CASH_OUT_LARGE
    std::int32_t creditSmall = credit300Dollars;       // CREDIT_SMALL
    std::int32_t creditMedium = credit1000Dollars;     // CREDIT_MEDIUM
    std::int32_t creditLarge = credit5000Dollars;      // CREDIT_LARGE

    // [TEXT]: what each prompt shows, by its key name; empty means the default
    // (the row's text, its amount as set above).
    char promptTexts[promptCount][settingTextCapacity] = {};
    char debtText[settingTextCapacity] = {};        // Debt: the debt line's label
    char saveWarningText[settingTextCapacity] = {}; // SaveWarning: the failed-save line
};

// One key of Banks.ini that holds a whole number, and the field it fills: an
// int field, or a bool field for a key that takes only 0 or 1. A value outside
// lowest..highest, or not a number at all, leaves the field at its default.
struct NumberKey {
    const char* section;
    const char* key;
    std::int32_t Settings::*number; // or nullptr for a 0/1 key
    bool Settings::*flag;           // or nullptr for a number
    std::int32_t lowest;
    std::int32_t highest;
    // What the value means, after it in the log: for a 0/1 key, what 1 means.
    const char* meaning;
    const char* offMeaning; // a 0/1 key's meaning of 0
};

// clang-format off
inline constexpr NumberKey numberKeys[] = {
    {"CREDIT", "OFFER_CREDITS", nullptr, &Settings::offerCredits, 0, 1,
     "the counter offers credits", "no credits"},
    {"CREDIT", "WEEKLY_INTEREST_PERCENT", &Settings::weeklyInterestPercent, nullptr, 0, 100,
     "percent added to a debt each week", nullptr},
    {"CREDIT", "RATE_PERCENT", &Settings::ratePercent, nullptr, 1, 100,
     "percent of the debt one weekly rate pays", nullptr},
    {"HOURS", "OPEN_HOUR", &Settings::openHour, nullptr, 0, 23, "the banks open at this hour",
     nullptr},
    {"HOURS", "LAST_OPEN_HOUR", &Settings::lastOpenHour, nullptr, 0, 23,
     "the last hour the banks are open", nullptr},
    {"HOURS", "LOCK_DOORS", nullptr, &Settings::lockDoors, 0, 1,
     "closed banks lock their doors", "Teller leaves the doors alone"},
    {"HOURS", "WAIT_UNTIL_MORNING", nullptr, &Settings::waitUntilMorning, 0, 1,
     "you can wait at a closed bank until it opens", "no waiting for the morning"},
    {"MAP", "SHOW_BLIPS", nullptr, &Settings::showBlips, 0, 1, "the banks are on the map",
     "no bank blips"},
    {"AMOUNTS", "CASH_OUT_SMALL", &Settings::cashOutSmall, nullptr, 1, 1000000,
     "dollars of the small cash-out", nullptr},
    {"AMOUNTS", "CASH_OUT_MEDIUM", &Settings::cashOutMedium, nullptr, 1, 1000000,
     "dollars of the medium cash-out", nullptr},
    {"AMOUNTS", "CASH_OUT_LARGE", &Settings::cashOutLarge, nullptr, 1, 1000000,
     "dollars of the large cash-out", nullptr},
    {"AMOUNTS", "CREDIT_SMALL", &Settings::creditSmall, nullptr, 1, 1000000,
     "dollars of the small credit", nullptr},
    {"AMOUNTS", "CREDIT_MEDIUM", &Settings::creditMedium, nullptr, 1, 1000000,
     "dollars of the medium credit", nullptr},
    {"AMOUNTS", "CREDIT_LARGE", &Settings::creditLarge, nullptr, 1, 1000000,
     "dollars of the large credit", nullptr},
};
// clang-format on

// The section of the texts; its keys are the prompts' key names and these two.
inline constexpr const char* textSection = "TEXT";
inline constexpr const char* debtTextKey = "Debt";
inline constexpr const char* saveWarningTextKey = "SaveWarning";
// The text keys: one per prompt by its key name, then the two lines of the HUD.
constexpr int textKeyCount = promptCount + 2;
// A text key's name, from 0 to textKeyCount - 1.
constexpr const char* textKeyName(int index) {
    if (index < promptCount) {
        return promptSpecs[index].key;
    }
    return index == promptCount ? debtTextKey : saveWarningTextKey;
}

// The keys of section "MISC", as a player's Banks.ini spells them.
inline constexpr const char* settingLoseMoneyOnDeath = "LOSE_MONEY_ON_DEATH";
inline constexpr const char* settingPercentLostOnDeath = "PERCENT_OF_MONEY_LOST_ON_DEATH";

// Whether Teller reads this key of this section, in any case as Banks.ini may
// write it.
bool readsSetting(const char* section, const char* key);

// What the settings make of the bank sites: hours, doors and blips.
SiteRules siteRules(const Settings& settings);

// Reads every key; a missing or odd one keeps its default. It makes no native call,
// so it can come before the prompts are registered with its texts.
Settings readSettings();
// The texts the player reads, as these settings give them.
void chooseShownTexts(const Settings& settings, ShownTextChoices& choices);
// Each key's value in the log, what it means, and whether Banks.ini or the
// default gave it.
void logSettings(const Settings& settings);
