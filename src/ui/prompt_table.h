#pragma once
// What each of the bank's sixteen prompts is, expanded from the one list in
// prompt_list.h: its key, text, control, mode, the menus that offer it and where.
// The plug-in registers and offers its prompts from this table, and the simulated
// game and its tools read the same rows.

#include "ui/prompt_list.h"

#include <array>
#include <cstdint>

// A prompt's row in the table; the rows are in registration order.
enum class PromptKey : std::uint8_t {
#define TELLER_PROMPT_KEY(key, ...) key,
    TELLER_PROMPTS(TELLER_PROMPT_KEY)
#undef TELLER_PROMPT_KEY
};

// How the player completes a prompt: by holding its control or by pressing it.
enum class PromptMode { Hold, Standard };

// What completing a prompt does.
enum class PromptRole {
    Nothing,    // nothing: the prompt is only registered
    Navigation, // moves between the menus
    Money,      // starts a transaction
};

// The menus that offer a prompt, as bits; a prompt with none is offered by no
// menu ("Wait until morning" is offered outside the banks by a step of its own,
// src/host/wait_step.h, while Banks.ini switches it on).
namespace menu {
constexpr std::uint8_t never = 0;   // no menu offers it
constexpr std::uint8_t clerk = 1;   // while the player targets a bank clerk
constexpr std::uint8_t main = 2;    // the main menu at the counter
constexpr std::uint8_t deposit = 4; // the deposit menu
constexpr std::uint8_t credit = 8;  // the credit menu
// With another bit: offered there only while the settings offer credits.
constexpr std::uint8_t ifCredits = 16;
} // namespace menu

// One prompt as the game is told it, and where the menus offer it.
struct PromptSpec {
    const char* key;     // the key's own name, as a scenario writes it
    const char* text;    // what the player reads
    const char* control; // the control's name, hashed at registration
    PromptMode mode;     // hold or standard
    std::uint8_t menus;  // the menu bits that offer it
    int slot;            // a menu switches its prompts on by slot, lower first
    int limit;           // the balance rule withdraws by this, lower first; 0: never
    PromptRole role;     // what completing it does
};

// Every prompt, indexed by its PromptKey.
inline constexpr PromptSpec promptSpecs[] = {
#define TELLER_PROMPT_SPEC(key, text, control, mode, menus, slot, limit, role, action)             \
    {#key, text, control, PromptMode::mode, menus, slot, limit, PromptRole::role},
    TELLER_PROMPTS(TELLER_PROMPT_SPEC)
#undef TELLER_PROMPT_SPEC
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

// The largest slot or limit a row may give.
constexpr int maxSlot = 99;

// A menu's place for a prompt: its slot where the menu offers it, else none; a
// prompt that needs credits has a place only in the menu's order with credits.
template <std::uint8_t MenuBit> constexpr int slotWithCreditsIn(const PromptSpec& spec) {
    return (spec.menus & MenuBit) != 0 ? spec.slot : -1;
}
template <std::uint8_t MenuBit> constexpr int slotIn(const PromptSpec& spec) {
    return (spec.menus & menu::ifCredits) == 0 ? slotWithCreditsIn<MenuBit>(spec) : -1;
}

// The balance rule's place for a prompt: its limit, or none for 0.
constexpr int limitOf(const PromptSpec& spec) {
    return spec.limit > 0 ? spec.limit : -1;
}

// How many prompts have a place (from 0 up; -1 is none) by Place.
template <int (*Place)(const PromptSpec&)> constexpr std::size_t placedCount() {
    std::size_t count = 0;
    for (const PromptSpec& spec : promptSpecs) {
        count += Place(spec) >= 0 ? 1u : 0u;
    }
    return count;
}

// The prompts that have a place by Place, in its order, and in one place by table
// order.
template <int (*Place)(const PromptSpec&)> constexpr auto placedOrder() {
    std::array<PromptKey, placedCount<Place>()> order{};
    std::size_t next = 0;
    for (int place = 0; place <= maxSlot; ++place) {
        for (int i = 0; i < promptCount; ++i) {
            if (Place(promptSpecs[i]) == place) {
                order[next++] = static_cast<PromptKey>(i);
            }
        }
    }
    return order;
}

// The menus' orders, each switched on as it stands: by slot.
inline constexpr auto clerkMenuOrder = placedOrder<slotIn<menu::clerk>>();
inline constexpr auto mainMenuOrder = placedOrder<slotIn<menu::main>>();
inline constexpr auto mainMenuWithCreditsOrder = placedOrder<slotWithCreditsIn<menu::main>>();
inline constexpr auto depositMenuOrder = placedOrder<slotIn<menu::deposit>>();
inline constexpr auto creditMenuOrder = placedOrder<slotIn<menu::credit>>();

// The deposit menu's prompts the balance rule withdraws, in the order it does.
inline constexpr auto depositLimitOrder = placedOrder<limitOf>();
