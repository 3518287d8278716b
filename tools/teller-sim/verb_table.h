#pragma once
// The scenario language as tables: one row per verb and one per check of
// `expect`, each with its words, its usage, what it means, its parser and its
// action. A verb's row, parser and action sit together in the file of its group
// (verbs_files.cpp, verbs_game.cpp, verbs_player.cpp, verbs_waits.cpp,
// checks_seen.cpp, checks_files.cpp); the parser, the hints, --help and the
// README's reference all read the rows.

#include "line_parser.h"

#include <span>
#include <string>

namespace teller {
struct Run;
} // namespace teller

namespace scenario {

using ParseFunction = bool (*)(LineParser&, Action&);
using ActFunction = void (*)(teller::Run&, const Action&);

struct VerbRow {
    const char* name;  // the words that start the line, in any case
    const char* alias; // another spelling, or nullptr
    const char* usage;
    const char* meaning;
    ParseFunction parse;
    ActFunction act;
};

struct CheckRow {
    const char* name; // the words after `expect`, in any case
    const char* usage;
    const char* meaning;
    ParseFunction parse;
    ActFunction act;
};

// Each group's rows, in the order the reference lists them. A row whose words
// begin another's ("until saved", "until") comes before it.
std::span<const VerbRow> fileVerbs();
std::span<const VerbRow> gameVerbs();
std::span<const VerbRow> playerVerbs();
std::span<const VerbRow> waitVerbs();
std::span<const VerbRow> expectVerbs();
std::span<const CheckRow> seenChecks();
std::span<const CheckRow> fileChecks();

// Every verb and every check, the groups one after another.
std::span<const VerbRow> verbTable();
std::span<const CheckRow> checkTable();

// Takes the words of `name` (one or more, split by spaces) if they come next.
bool matchWords(LineParser& p, const char* name);
// "write, remove, ...": for hints.
std::string verbNames();
std::string checkNames();
// "did you mean start? " when a verb or check is a slip of one; "" otherwise.
std::string nearVerb(const std::string& word);
std::string nearCheck(const std::string& word);

// The README's scenario reference, as markdown tables: the verbs, the checks,
// the command's options and its exit codes.
std::string referenceMarkdown();
// The verbs, the checks and the exit codes, for --help.
std::string helpText();

} // namespace scenario
