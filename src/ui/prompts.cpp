/*
 * Turns the prompt list into one global handle per prompt and a table of rows, and wraps the
 * game's prompt natives. Registration walks the table by row and stores each handle in its global;
 * later calls take a bare handle, and promptCompleted finds the mode by searching the table for
 * it. The static_asserts stop the build when a list entry breaks a rule the menus or the balance
 * rule rely on.
 */
#include "ui/prompts.h"

#include "native/invoke.h"
#include "native/natives.h"
#include "ui/shown_texts.h"

// Pastes the key onto the word prompt: the key Back gives the global promptBack, which the table
// below points to.
#define TELLER_PROMPT_GLOBAL(key, ...) PromptId prompt##key = 0;
TELLER_PROMPTS(TELLER_PROMPT_GLOBAL)
#undef TELLER_PROMPT_GLOBAL

constexpr PromptRow promptTable[promptCount] = {
#define TELLER_PROMPT_ROW(key, text, control, mode, ...)                                           \
    {&prompt##key, text, control, PromptMode::mode},
    TELLER_PROMPTS(TELLER_PROMPT_ROW)
#undef TELLER_PROMPT_ROW
};

namespace {

// Written out so that it can run inside a static_assert. The loop also ends when b is the shorter
// text, since its terminating zero then differs from *a: "AB" and "ABC" stop at the zero against C
// and are unequal.
constexpr bool sameText(const char* a, const char* b) {
    while (*a != '\0' && *a == *b) {
        ++a;
        ++b;
    }
    return *a == *b;
}

// Prompts a menu offers in one frame (different slots) need controls of their own:
// one press would complete both.
constexpr bool controlsDistinctIn(std::uint8_t menuBit) {
    for (int i = 0; i < promptCount; ++i) {
        for (int j = i + 1; j < promptCount; ++j) {
            const PromptSpec& a = promptSpecs[i];
            const PromptSpec& b = promptSpecs[j];
            // Only the menu bit is tested, so a row offered only with credits is checked against
            // the others too. Rows with the same slot may share a control.
            if ((a.menus & menuBit) != 0 && (b.menus & menuBit) != 0 && a.slot != b.slot &&
                sameText(a.control, b.control)) {
                return false;
            }
        }
    }
    return true;
}
static_assert(controlsDistinctIn(menu::clerk) && controlsDistinctIn(menu::main) &&
                  controlsDistinctIn(menu::deposit) && controlsDistinctIn(menu::credit),
              "two prompts a menu offers together share a control (prompt_list.h)");

// Every prompt a menu offers has a slot the menu's order reaches.
constexpr bool slotsInRange() {
    for (const PromptSpec& spec : promptSpecs) {
        // placedCount counts any place from 0 up, but placedOrder walks only to maxSlot. A slot of
        // 100 would be counted and never placed, leaving a spare last element that names row 0.
        if (spec.slot < 0 || spec.slot > maxSlot || spec.limit < 0 || spec.limit > maxSlot) {
            return false;
        }
    }
    return true;
}
static_assert(slotsInRange(), "a prompt's slot and limit run from 0 to maxSlot (prompt_list.h)");

// The balance rule withdraws only money prompts of the deposit menu.
constexpr bool limitsOnlyDepositMoney() {
    for (const PromptSpec& spec : promptSpecs) {
        if (spec.limit > 0 &&
            ((spec.menus & menu::deposit) == 0 || spec.role != PromptRole::Money)) {
            return false;
        }
    }
    return true;
}
static_assert(limitsOnlyDepositMoney(),
              "only a money prompt of the deposit menu has a limit (prompt_list.h)");

} // namespace

PromptId promptHandle(PromptKey key) {
    return *promptTable[static_cast<int>(key)].handle;
}

namespace {

// Stores the handle first, then sets text, mode and control between the begin and end natives. The
// text comes from the shown table and not from row.text, so useShownTexts has to run earlier for
// the settings' texts to appear.
void registerPrompt(int rowIndex) {
    const PromptRow& row = promptTable[rowIndex];
    const PromptId prompt = callInt(native::PromptRegisterBegin);
    *row.handle = prompt;
    const GameString text = literalString(shownPromptText(static_cast<PromptKey>(rowIndex)));
    callVoid(native::PromptSetText, prompt, text);
    // promptCompleted picks its query from this same row mode; the two choices have to agree, or a
    // hold prompt would be asked the standard query.
    const std::uint64_t modeNative =
        row.mode == PromptMode::Hold ? native::PromptSetHoldMode : native::PromptSetStandardMode;
    callVoid(modeNative, prompt, 1);
    const Hash control = hashOf(row.control);
    callVoid(native::PromptSetControlAction, prompt, control);
    callVoid(native::PromptRegisterEnd, prompt);
}

// end is not included, so the two calls below, 0 to mainPromptCount and mainPromptCount to
// promptCount, meet without registering a row twice.
void registerRows(int first, int end) {
    for (int i = first; i < end; ++i) {
        registerPrompt(i);
    }
}

// The mode of the first row holding this handle; standard if none does.
PromptMode modeOf(PromptId prompt) {
    for (const PromptRow& row : promptTable) {
        if (*row.handle == prompt) {
            return row.mode;
        }
    }
    return PromptMode::Standard;
}

} // namespace

void registerMainPrompts() {
    registerRows(0, mainPromptCount);
}

void registerCreditPrompts() {
    registerRows(mainPromptCount, promptCount);
}

void setPromptSwitches(PromptId prompt, bool on) {
    callVoid(native::PromptSetEnabled, prompt, on);
    callVoid(native::PromptSetVisible, prompt, on);
}

bool promptCompleted(PromptId prompt) {
    const std::uint64_t query = modeOf(prompt) == PromptMode::Hold
                                    ? native::PromptHoldCompleted
                                    : native::PromptStandardCompleted;
    return callInt(query, prompt) != 0;
}

bool promptValid(PromptId prompt) {
    return callInt(native::PromptIsValid, prompt) != 0;
}

bool promptHasHoldMode(PromptId prompt) {
    return callInt(native::PromptHasHoldMode, prompt) != 0;
}

// Leaves the global that holds the handle as it was; removeEarlierPrompts zeroes the globals after
// its deletions.
void deletePrompt(PromptId prompt) {
    callVoid(native::PromptDelete, prompt);
}
