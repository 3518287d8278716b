#pragma once
// Reading the words of one scenario line: the values the verbs and checks share.

#include "lexer.h"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace scenario {

struct LineParser {
    int line = 0;
    std::vector<Token> tokens;
    std::size_t next = 0;
    std::optional<ParseError> error;             // the line's first error
    std::vector<ParseError>* warnings = nullptr; // where warnings go

    // Records the error (the first one of the line counts) and returns false.
    bool fail(int column, std::string message, std::string hint);
    void warn(int column, std::string message, std::string hint);
    // Where the next word starts, or just past the last one.
    int columnHere() const;
    bool atEnd() const { return next >= tokens.size(); }
    const Token* peek() const { return atEnd() ? nullptr : &tokens[next]; }
    // Takes the next word if it is `expected` (never a quoted text).
    bool word(const char* expected);
};

// A whole number within [low, high]; `what` names it in the messages.
bool integer(LineParser& p, std::int64_t& value, const char* what, std::int64_t low,
             std::int64_t high, const char* hint = nullptr);
// "$12.50" or "$12" in dollars, "1250c" in cents: a 32-bit count of cents.
bool money(LineParser& p, std::int64_t& cents);
// A text in double quotes; `example` is the hint when it is missing.
bool text(LineParser& p, std::string& value, const char* what, const char* example);
// A prompt, by its key (unquoted, any case: CashInAll) or by its quoted text; the
// value is the prompt's text either way.
bool promptText(LineParser& p, std::string& value);
// Prompts up to the end of the line, as promptText reads each.
bool promptTexts(LineParser& p, std::vector<std::string>& values, bool atLeastOne);
// The letter of a counter: A for the first row of the counter table, and so on.
constexpr char counterLetterOf(int row) {
    return static_cast<char>('A' + row);
}
// A counter's letter, for as many counters as the table has.
bool counterLetter(LineParser& p, int& counter);
// Which letters name counters, for hints.
std::string counterHint();
bool oneOf(LineParser& p, std::string& value, std::initializer_list<const char*> words);
// A counter (its letter, optionally "stand"), "away", or x y z.
bool place(LineParser& p, Place& target);
// One of the two files the plug-in reads.
bool fileName(LineParser& p, std::string& name);

} // namespace scenario
