#pragma once
// The bank's sixteen game prompts: registered at each start of the script, kept
// by handle, switched on and off every frame by the counter menu.

#include "native/types.h"
#include "ui/prompt_table.h"

#include <cstdint>

namespace native {
// clang-format off: each hash beside its name in the public native references
constexpr std::uint64_t PromptRegisterBegin = 0x04F97DE45A519419;   // _UI_PROMPT_REGISTER_BEGIN
constexpr std::uint64_t PromptSetText = 0x5DD02A8318420DD7;         // _UI_PROMPT_SET_TEXT
constexpr std::uint64_t PromptSetHoldMode = 0x94073D5CA3F16B7B;     // _UI_PROMPT_SET_HOLD_MODE
constexpr std::uint64_t PromptSetStandardMode = 0xCC6656799977741B; // _UI_PROMPT_SET_STANDARD_MODE
constexpr std::uint64_t PromptSetControlAction =
    0xB5352B7494A08258;                                         // _UI_PROMPT_SET_CONTROL_ACTION
constexpr std::uint64_t PromptRegisterEnd = 0xF7AA2696A22AD8B9; // _UI_PROMPT_REGISTER_END
constexpr std::uint64_t PromptSetEnabled = 0x8A0FB4D03A630D21;  // _UI_PROMPT_SET_ENABLED
constexpr std::uint64_t PromptSetVisible = 0x71215ACCFDE075EE;  // _UI_PROMPT_SET_VISIBLE
constexpr std::uint64_t PromptHoldCompleted =
    0xE0F65F0640EF0617; // _UI_PROMPT_HAS_HOLD_MODE_COMPLETED
constexpr std::uint64_t PromptStandardCompleted = 0x635CC82FA297A827; // _UI_PROMPT_IS_JUST_RELEASED
constexpr std::uint64_t PedPromptGroup =
    0xB796970BD125FCE8; // _UI_PROMPT_GET_GROUP_ID_FOR_TARGET_ENTITY
constexpr std::uint64_t PromptSetGroup = 0x2F11D3A254169EA4;    // _UI_PROMPT_SET_GROUP
constexpr std::uint64_t PromptIsValid = 0x347469FBDD1589A9;     // _UI_PROMPT_IS_VALID
constexpr std::uint64_t PromptHasHoldMode = 0xB60C9F9ED47ABB76; // _UI_PROMPT_HAS_HOLD_MODE
constexpr std::uint64_t PromptDelete = 0x00EDE88D4D13CF59;      // _UI_PROMPT_DELETE
// clang-format on
} // namespace native

// The sixteen handles, one per row of prompt_list.h (promptBanking, promptBack,
// ...), 0 until the prompt is registered.
#define TELLER_PROMPT_GLOBAL(key, ...) extern PromptId prompt##key;
TELLER_PROMPTS(TELLER_PROMPT_GLOBAL)
#undef TELLER_PROMPT_GLOBAL

// One row of the prompt table: where its handle goes and how it is registered.
struct PromptRow {
    PromptId* handle;    // the prompt's global
    const char* text;    // the built-in text; what the player reads is in shown_texts.h
    const char* control; // the control's name, hashed at registration
    PromptMode mode;     // which mode native registers it and which query asks it
};

// All sixteen prompts in registration order, indexed by PromptKey; the rows take
// their text, control and mode from promptSpecs.
extern const PromptRow promptTable[promptCount];

// The handle of one prompt; 0 before registration.
PromptId promptHandle(PromptKey key);
// Registers the first eleven rows, one prompt completely before the next.
void registerMainPrompts();
// Registers the five credit rows.
void registerCreditPrompts();
// Both switches; a prompt is offered while both are on.
void setPromptSwitches(PromptId prompt, bool on);
// Asks the completion query of the prompt's own mode.
bool promptCompleted(PromptId prompt);
// Whether the game holds a prompt with this handle.
bool promptValid(PromptId prompt);
// Whether the prompt is completed by holding its control; asked only of a valid prompt.
bool promptHasHoldMode(PromptId prompt);
// Frees a valid prompt; its handle names nothing of Teller's afterwards.
void deletePrompt(PromptId prompt);
