/*
 * Links the word a scenario uses for a prompt, its PromptKey and the text the prompt shows. An
 * entry's index in promptSpecs is cast to its key, so table and enumeration must keep the same
 * order.
 */
#include "prompt_keys.h"

#include "near_miss.h"

#include "host/settings.h"

namespace scenario {

std::optional<PromptKey> promptKeyNamed(std::string_view word) {
    for (int i = 0; i < promptCount; ++i) {
        if (sameIgnoringCase(word, promptSpecs[i].key)) {
            return static_cast<PromptKey>(i);
        }
    }
    return std::nullopt;
}

std::string promptKeyList() {
    std::string list;
    for (const PromptSpec& spec : promptSpecs) {
        list += (list.empty() ? "" : ", ") + std::string(spec.key);
    }
    return list;
}

std::string shownText(PromptKey key) {
    // Read again on each call, so an edited setting counts from the next call on.
    const Settings settings = readSettings();
    ShownTextChoices choices;
    chooseShownTexts(settings, choices);
    ShownTexts texts;
    composeShownTexts(choices, texts);
    return texts.prompts[static_cast<int>(key)];
}

} // namespace scenario
