#include "prompt_keys.h"

namespace scenario {
namespace {

char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool sameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (lower(a[i]) != lower(b[i])) {
            return false;
        }
    }
    return true;
}

} // namespace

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

} // namespace scenario
