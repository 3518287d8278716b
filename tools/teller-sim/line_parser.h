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
bool text(LineParser& p, std::string& value, const char* what,
          const char* example = "for example \"Deposits\"");
// One of the plug-in's prompt texts.
bool promptText(LineParser& p, std::string& value);
// Prompt texts up to the end of the line.
bool promptTexts(LineParser& p, std::vector<std::string>& values, bool atLeastOne);
bool counterLetter(LineParser& p, int& counter);
bool oneOf(LineParser& p, std::string& value, std::initializer_list<const char*> words);
// A counter (A to D, optionally "stand"), "away", or x y z.
bool place(LineParser& p, Place& target);
// One of the two files the plug-in reads.
bool fileName(LineParser& p, std::string& name);

} // namespace scenario
