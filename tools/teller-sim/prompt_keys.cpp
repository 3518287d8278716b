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
    for (const PromptName& row : promptNames) {
        if (sameIgnoringCase(word, row.name)) {
            return row.key;
        }
    }
    return std::nullopt;
}

std::string promptKeyList() {
    std::string list;
    for (const PromptName& row : promptNames) {
        list += (list.empty() ? "" : ", ") + std::string(row.name);
    }
    return list;
}

} // namespace scenario
