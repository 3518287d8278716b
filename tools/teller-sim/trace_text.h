#pragma once
// The trace as a modder reads it: each call as the simulated game describes it,
// with a prompt's handle shown as the prompt's text and the cash natives' cents
// shown in dollars and cents.

#include "sim/world.h"

#include <cstdint>
#include <map>
#include <string>

namespace teller {

// Prompt texts by handle, as the game has registered them.
using PromptTexts = std::map<std::int32_t, std::string>;

// Adds the prompts the game holds now; a handle given out again takes its new text.
void rememberPrompts(PromptTexts& texts);
// "_UI_PROMPT_SET_ENABLED (prompt "Banking", 1) -> nothing",
// "_MONEY_DECREMENT_CASH_BALANCE ($10.00) -> 1".
std::string describeTracedCall(const sim::TraceEntry& entry, const PromptTexts& texts);

} // namespace teller
