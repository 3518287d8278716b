/*
 * Cuts one line of text into tokens, marking each with its 1-based column and whether it is a
 * quoted text or a bare word. tokenize() walks the line with a single index and lends it by
 * reference to quotedText() or word(), which leave it just past what they read; both decode
 * backslashes through escape(). The outer quotes are dropped from a quoted text but stay inside a
 * word. The first error ends the walk, and tokens read before it remain in the caller's vector.
 */
#include "lexer.h"

namespace scenario {
namespace {

// The carriage return counts as a space, so that a line ending in \r\n does not carry it into the
// last word.
bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// Reads the escape after a backslash at `i`; false for one that does not exist.
bool escape(const std::string& text, std::size_t& i, std::string& out) {
    const char e = i < text.size() ? text[i] : '\0';
    // Pairs of characters: the letter after the backslash, then the byte it stands for. At the end
    // of the line `e` is '\0', which matches no pair.
    const char* simple = "n\nr\rt\t\"\"\\\\";
    for (const char* s = simple; *s != '\0'; s += 2) {
        if (e == s[0]) {
            out += s[1];
            ++i;
            return true;
        }
    }
    // Here `i` is on the x, and both digits must lie within the line. \x41 gives 4 * 16 + 1 = 65,
    // the letter A.
    if (e == 'x' && i + 2 < text.size() && hexDigit(text[i + 1]) >= 0 &&
        hexDigit(text[i + 2]) >= 0) {
        out += static_cast<char>(hexDigit(text[i + 1]) * 16 + hexDigit(text[i + 2]));
        i += 3;
        return true;
    }
    return false;
}

std::optional<ParseError> quotedText(const std::string& text, std::size_t& i, int line,
                                     Token& token) {
    ++i; // the opening quote
    while (i < text.size()) {
        const char q = text[i++];
        if (q == '"') {
            return std::nullopt;
        }
        if (q != '\\') {
            token.text += q;
        } else if (!escape(text, i, token.text)) {
            // The index is already one past the backslash, so as a number it equals the
            // backslash's 1-based column.
            return ParseError{line, static_cast<int>(i), "unknown escape in a text",
                              std::string("the escapes are ") + escapeList};
        }
    }
    return ParseError{line, token.column, "unclosed quote",
                      "end the text with a \" on the same line"};
}

// A word runs to the next space or '#'; a double quote inside it runs to the next
// one, spaces, '#' and escapes and all, and both quotes stay in the word (KEY="a b"
// of `ini`).
std::optional<ParseError> word(const std::string& text, std::size_t& i, int line, Token& token) {
    while (i < text.size() && !isSpace(text[i]) && text[i] != '#') {
        if (text[i] != '"') {
            token.text += text[i++];
            continue;
        }
        const int open = static_cast<int>(i) + 1;
        token.text += text[i++];
        while (i < text.size() && text[i] != '"') {
            const char c = text[i++];
            if (c != '\\') {
                token.text += c;
            } else if (!escape(text, i, token.text)) {
                return ParseError{line, static_cast<int>(i), "unknown escape in a text",
                                  std::string("the escapes are ") + escapeList};
            }
        }
        if (i == text.size()) {
            return ParseError{line, open, "unclosed quote",
                              "end the text with a \" on the same line"};
        }
        token.text += text[i++];
    }
    return std::nullopt;
}

} // namespace

std::optional<ParseError> tokenize(const std::string& text, int line, std::vector<Token>& tokens) {
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (isSpace(c)) {
            ++i;
        } else if (c == '#') {
            break;
        } else {
            // The first character alone decides the kind, so "a"b without a space gives two
            // tokens, a quoted a and the word b.
            Token token{"", static_cast<int>(i) + 1, c == '"'};
            if (token.quoted) {
                if (auto error = quotedText(text, i, line, token)) {
                    return error;
                }
            } else if (auto error = word(text, i, line, token)) {
                return error;
            }
            tokens.push_back(std::move(token));
        }
    }
    return std::nullopt;
}

} // namespace scenario
