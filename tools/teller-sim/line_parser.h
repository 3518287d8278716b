#pragma once
// Reading the words of one scenario line: the values the verbs and checks share.

#include "lexer.h"

#include <cstddef>
#include <cstdint>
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
    // Takes the next word if it is `expected` in any case (never a quoted text):
    // the words of the language are case-insensitive, like the prompt keys.
    bool word(const char* expected);
};

// A whole number within [low, high]; `what` names it in the messages.
bool integer(LineParser& p, std::int64_t& value, const char* what, std::int64_t low,
             std::int64_t high, const char* hint = nullptr);
// "$12.50" or "$12" in dollars, "1250c" in cents: a 32-bit count of cents.
bool money(LineParser& p, std::int64_t& cents);
// A text in double quotes; `example` is the hint when it is missing.
bool text(LineParser& p, std::string& value, const char* what, const char* example);
// A prompt, by its key (unquoted, any case: CashInAll) or by its quoted text as
// the prompt table has it; a near miss of either is refused with a "did you mean".
bool prompt(LineParser& p, PromptKey& key);
// Prompts up to the end of the line, as prompt() reads each.
bool prompts(LineParser& p, std::vector<PromptKey>& keys, bool atLeastOne);
// The letter of a counter: A for the first row of the counter table, and so on.
constexpr char counterLetterOf(int row) {
    return static_cast<char>('A' + row);
}
// A counter's letter, for as many counters as the table has.
bool counterLetter(LineParser& p, int& counter);
// Which letters name counters, for hints.
std::string counterHint();
// A counter (its letter, optionally "stand"), "away", or x y z.
bool place(LineParser& p, Place& target);
// A date as 1899-05-14 (year, month 1 to 12, day 1 to 31; not checked against
// the month's length, so that a scenario can give the game an odd date), and
// with withTime a time of day as 06:00 after it, if one follows.
bool clockReading(LineParser& p, ClockReading& clock, bool withTime);
// The HUD's text in quotes, optionally followed by `warning` for the failed-save
// line below it, or `none`: what `expect hud` and `until hud` compare.
bool hudText(LineParser& p, Action& a);

// A word of the language and the value it stands for.
template <class T> struct Named {
    const char* name;
    T value;
};

// Fails at the next word, which is none of `names`, listing them.
bool noneOf(LineParser& p, const std::vector<std::string>& names);

// The value of the next word, which must be one of `choices`.
template <class T, std::size_t N>
bool oneOf(LineParser& p, T& value, const Named<T> (&choices)[N]) {
    std::vector<std::string> names;
    for (const Named<T>& choice : choices) {
        if (p.word(choice.name)) {
            value = choice.value;
            return true;
        }
        names.emplace_back(choice.name);
    }
    return noneOf(p, names);
}

// The parsers several rows share: nothing after the words of the row, and an
// amount of money into the action's number.
bool nothingMore(LineParser& p, Action& a);
bool amount(LineParser& p, Action& a);

// One of the two files the plug-in reads.
bool fileName(LineParser& p, GameFile& file);
// The name of a game file in the game folder ("folder" for the folder itself).
const char* fileNameOf(GameFile file);

} // namespace scenario
