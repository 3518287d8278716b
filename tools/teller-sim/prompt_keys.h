#pragma once
// Prompts named in a scenario by their key in the plug-in's prompt table, so that
// a scenario keeps working when a prompt's text changes.

#include "ui/prompt_table.h"

#include <optional>
#include <string>
#include <string_view>

namespace scenario {

// A prompt key and the word a scenario writes for it.
struct PromptName {
    PromptKey key;    // the prompt's row
    const char* name; // the enumerator's own name
};

// One row per PromptKey, in the table's order; a prompt added to the table
// needs its row here (the static_assert below says so).
inline constexpr PromptName promptNames[] = {
    {PromptKey::WaitUntilMorning, "WaitUntilMorning"},
    {PromptKey::Banking, "Banking"},
    {PromptKey::Investments, "Investments"},
    {PromptKey::Credits, "Credits"},
    {PromptKey::Deposits, "Deposits"},
    {PromptKey::Back, "Back"},
    {PromptKey::CashInAll, "CashInAll"},
    {PromptKey::CashOut10, "CashOut10"},
    {PromptKey::CashOut50, "CashOut50"},
    {PromptKey::CashOut200, "CashOut200"},
    {PromptKey::CashOutAll, "CashOutAll"},
    {PromptKey::PayOffDebt, "PayOffDebt"},
    {PromptKey::PayWeeklyRate, "PayWeeklyRate"},
    {PromptKey::Credit300, "Credit300"},
    {PromptKey::Credit1000, "Credit1000"},
    {PromptKey::Credit5000, "Credit5000"},
};

// True when row i names PromptKey i, for every row of the prompt table.
constexpr bool promptNamesFollowTheTable() {
    constexpr int rows = static_cast<int>(sizeof promptNames / sizeof promptNames[0]);
    for (int i = 0; i < rows; ++i) {
        if (static_cast<int>(promptNames[i].key) != i) {
            return false;
        }
    }
    return rows == promptCount;
}
static_assert(promptNamesFollowTheTable(), "promptNames needs one row per PromptKey, in order");

// The key a word names: the enumerator's name in any mix of cases.
std::optional<PromptKey> promptKeyNamed(std::string_view word);
// Every key's name, "WaitUntilMorning, Banking, ...", for hints.
std::string promptKeyList();

} // namespace scenario
