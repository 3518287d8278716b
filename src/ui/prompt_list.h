#pragma once
// Every prompt of the bank, written once. A row is one prompt:
//
//   key      its name in the code: PromptKey::key, the global prompt<key>, and the
//            word a scenario writes for it
//   text     what the player reads
//   control  the game's control, by its public name
//   mode     Hold (the player holds the control) or Standard (presses it)
//   menus    the menu bits that offer it (menu::clerk, main, deposit, credit), or
//            menu::never; with menu::ifCredits, only while Banks.ini offers credits
//   slot     where a menu switches it on: lower first (see alternatives below)
//   limit    where the deposit menu's balance rule withdraws it when the balance
//            or the cash does not cover it: lower first; 0 for never
//   role     Navigation (moves between the menus), Money (starts a transaction) or
//            Nothing (registered only)
//   action   the transaction a Money prompt starts (a MoneyAction of
//            src/account/transactions.h), or none
//
// The rows are in registration order; the rows before PayOffDebt are the main
// prompts, the rest the credit prompts (mainPromptCount in prompt_table.h).
// Compile-time checks keep the list whole: every offered prompt does something,
// every Money prompt and no other names a transaction, and every transaction has
// one prompt (src/host/money_prompts.cpp); no two prompts of one menu in
// different slots share a control (src/ui/prompts.cpp). Prompts of one menu in
// the same slot are alternatives the menu offers one at a time. The credit menu
// offers of its prompts those the account allows now: the credits while no debt
// is recorded, else paying off or one rate.
//
// One row a prompt, in columns.
// clang-format off
#define TELLER_PROMPTS(PROMPT) \
    PROMPT(WaitUntilMorning, "Wait until morning",     "INPUT_SHOP_BUY",         Hold,     menu::never,                               0, 0, Nothing,    none)        \
    PROMPT(Banking,          "Banking",                "INPUT_SPRINT",           Standard, menu::clerk,                               1, 0, Navigation, none)        \
    PROMPT(Investments,      "Investments",            "INPUT_SPRINT",           Hold,     menu::never,                               0, 0, Nothing,    none)        \
    PROMPT(Credits,          "Credits",                "INPUT_JUMP",             Standard, menu::main | menu::ifCredits,             2, 0, Navigation, none)        \
    PROMPT(Deposits,         "Deposits",               "INPUT_SPRINT",           Standard, menu::main,                                1, 0, Navigation, none)        \
    PROMPT(Back,             "Back",                   "INPUT_RELOAD",           Standard, menu::main | menu::deposit | menu::credit, 9, 0, Navigation, none)        \
    PROMPT(CashInAll,        "Cash-in all your money", "INPUT_INTERACT_OPTION2", Hold,     menu::deposit,                             2, 5, Money,      CashInAll)   \
    PROMPT(CashOut10,        "Cash-out $10",           "INPUT_SPRINT",           Standard, menu::deposit,                             3, 1, Money,      CashOut10)   \
    PROMPT(CashOut50,        "Cash-out $50",           "INPUT_JUMP",             Standard, menu::deposit,                             4, 2, Money,      CashOut50)   \
    PROMPT(CashOut200,       "Cash-out $200",          "INPUT_SHOP_BUY",         Standard, menu::deposit,                             5, 3, Money,      CashOut200)  \
    PROMPT(CashOutAll,       "Cash-out everything",    "INPUT_INTERACT_OPTION1", Hold,     menu::deposit,                             1, 4, Money,      CashOutAll)  \
    PROMPT(PayOffDebt,       "Pay off your debt",      "INPUT_INTERACT_OPTION2", Hold,     menu::credit,                              4, 0, Money,      PayOffDebt)  \
    PROMPT(PayWeeklyRate,    "Pay weekly rate",        "INPUT_INTERACT_OPTION2", Hold,     menu::credit,                              4, 0, Money,      PayWeeklyRate) \
    PROMPT(Credit300,        "$300 credit",            "INPUT_SPRINT",           Hold,     menu::credit,                              1, 0, Money,      Credit300)   \
    PROMPT(Credit1000,       "$1000 credit",           "INPUT_JUMP",             Hold,     menu::credit,                              2, 0, Money,      Credit1000)  \
    PROMPT(Credit5000,       "$5000 Credit",           "INPUT_SHOP_BUY",         Hold,     menu::credit,                              3, 0, Money,      Credit5000)
// clang-format on
