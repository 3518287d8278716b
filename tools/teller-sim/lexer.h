#pragma once
// Splits one line of a scenario into words and quoted texts.

#include "scenario.h"

#include <optional>
#include <string>
#include <vector>

namespace scenario {

struct Token {
    std::string text;
    int column = 0; // 1-based
    bool quoted = false;
};

// The escapes a quoted text may hold, for the reference and the hints.
inline constexpr const char* escapeList =
    "\\n, \\r, \\t, \\\", \\\\ and \\xNN (a raw byte, NN in hex)";

// '#' outside quotes ends the line. An unclosed quote or an unknown escape is an error.
std::optional<ParseError> tokenize(const std::string& text, int line, std::vector<Token>& tokens);

} // namespace scenario
