#pragma once
// What each of the bank's sixteen prompts is: its text, its control, its mode and
// the menus that offer it. The plug-in registers and offers its prompts from this
// table, and the simulated game and its tools read the same rows.

#include <cstdint>

// A prompt's row in the table; the rows are in registration order.
enum class PromptKey : std::uint8_t {
    WaitUntilMorning,
    Banking,
    Investments,
    Credits,
    Deposits,
    Back,
    CashInAll,
    CashOut10,
    CashOut50,
    CashOut200,
    CashOutAll,
    PayOffDebt,
    PayWeeklyRate,
    Credit300,
    Credit1000,
    Credit5000,
};

// How the player completes a prompt: by holding its control or by pressing it.
enum class PromptMode { Hold, Standard };

// The menus that offer a prompt, as bits; a prompt with none is never offered.
namespace menu {
constexpr std::uint8_t never = 0;   // no menu offers it
constexpr std::uint8_t clerk = 1;   // while the player targets a bank clerk
constexpr std::uint8_t main = 2;    // the main menu at the counter
constexpr std::uint8_t deposit = 4; // the deposit menu
constexpr std::uint8_t credit = 8;  // the credit menu, which nothing opens yet
} // namespace menu

// One prompt as the game is told it: text, control name, mode, and its menus.
struct PromptSpec {
    const char* text;    // what the player reads
    const char* control; // the control's name, hashed at registration
    PromptMode mode;     // hold or standard
    std::uint8_t menus;  // the menu bits that offer it
};

// Every prompt, indexed by its PromptKey.
inline constexpr PromptSpec promptSpecs[] = {
    {"Wait until morning", "INPUT_SHOP_BUY", PromptMode::Hold, menu::never},
    {"Banking", "INPUT_SPRINT", PromptMode::Standard, menu::clerk},
    {"Investments", "INPUT_SPRINT", PromptMode::Hold, menu::never},
    {"Credits", "INPUT_JUMP", PromptMode::Standard, menu::never},
    {"Deposits", "INPUT_SPRINT", PromptMode::Standard, menu::main},
    {"Back", "INPUT_RELOAD", PromptMode::Standard, menu::main | menu::deposit | menu::credit},
    {"Cash-in all your money", "INPUT_INTERACT_OPTION2", PromptMode::Hold, menu::deposit},
    {"Cash-out $10", "INPUT_SPRINT", PromptMode::Standard, menu::deposit},
    {"Cash-out $50", "INPUT_JUMP", PromptMode::Standard, menu::deposit},
    {"Cash-out $200", "INPUT_SHOP_BUY", PromptMode::Standard, menu::deposit},
    {"Cash-out everything", "INPUT_INTERACT_OPTION1", PromptMode::Hold, menu::deposit},
    {"Pay off your debt", "INPUT_INTERACT_OPTION2", PromptMode::Hold, menu::never},
    {"Pay weekly rate", "INPUT_INTERACT_OPTION2", PromptMode::Hold, menu::never},
    {"$300 credit", "INPUT_SPRINT", PromptMode::Hold, menu::credit},
    {"$1000 credit", "INPUT_JUMP", PromptMode::Hold, menu::credit},
    {"$5000 Credit", "INPUT_SHOP_BUY", PromptMode::Hold, menu::credit},
};

// The number of prompts, one per row.
constexpr int promptCount = static_cast<int>(sizeof promptSpecs / sizeof promptSpecs[0]);
// The first rows up to here are registered by registerMainPrompts, the rest by
// registerCreditPrompts.
constexpr int mainPromptCount = static_cast<int>(PromptKey::PayOffDebt);

// The row of one prompt.
constexpr const PromptSpec& promptSpec(PromptKey key) {
    return promptSpecs[static_cast<int>(key)];
}
// The text the player sees on one prompt.
constexpr const char* promptText(PromptKey key) {
    return promptSpec(key).text;
}
// True when the menu (one of the menu bits) offers the prompt.
constexpr bool offeredIn(PromptKey key, std::uint8_t menuBit) {
    return (promptSpec(key).menus & menuBit) != 0;
}

// The deposit menu switches its prompts on in this order, not in table order.
inline constexpr PromptKey depositMenuOrder[] = {
    PromptKey::CashOutAll, PromptKey::CashInAll,  PromptKey::CashOut10,
    PromptKey::CashOut50,  PromptKey::CashOut200, PromptKey::Back,
};
