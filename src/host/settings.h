#pragma once
// The settings file ".\Banks.ini", read at each start of the script.

#include "account/transactions.h"
#include "ui/prompt_table.h"
#include "world/bank_sites.h"

#include <cstdint>

// Room for one text of [TEXT]: at most 63 bytes of UTF-8 and the terminating zero.
constexpr int settingTextCapacity = 64;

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
    std::int32_t ratePercent = 10;          // RATE_PERCENT, 1 to 100: one rate's share of the debt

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
};

// The keys of section "MISC", as a player's Banks.ini spells them.
inline constexpr const char* settingLoseMoneyOnDeath = "LOSE_MONEY_ON_DEATH";
inline constexpr const char* settingPercentLostOnDeath = "PERCENT_OF_MONEY_LOST_ON_DEATH";

// What the settings make of the bank sites: hours, doors and blips.
SiteRules siteRules(const Settings& settings);

// Reads every key; a missing or odd one keeps its default.
Settings readSettings();
// Each key's value in the log, what it means, and whether Banks.ini or the
// default gave it.
void logSettings(const Settings& settings);
