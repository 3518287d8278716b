#pragma once
// Prompts named in a scenario by their key in the plug-in's prompt table, so that
// a scenario keeps working when a prompt's text changes.

#include "ui/prompt_table.h"

#include <optional>
#include <string>
#include <string_view>

namespace scenario {

// The key a word names: the enumerator's name in any mix of cases.
std::optional<PromptKey> promptKeyNamed(std::string_view word);
// Every key's name, "WaitUntilMorning, Banking, ...", for hints.
std::string promptKeyList();
// The text the prompt shows with the game folder's Banks.ini as it is now (its
// [TEXT] and [AMOUNTS]), as the plug-in composes it when it starts.
std::string shownText(PromptKey key);

} // namespace scenario
