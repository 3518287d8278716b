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

} // namespace scenario
