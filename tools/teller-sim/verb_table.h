#pragma once
// The scenario language as tables: one row per verb and one per check of
// `expect`, each with its words, its usage, what it means, its parser and its
// action. The parser, the hints, --help and the README's reference all read them.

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
    Verb verb;
    const char* name;  // the words that start the line
    const char* alias; // another spelling, or nullptr
    const char* usage;
    const char* meaning;
    ParseFunction parse;
    ActFunction act;
};

struct CheckRow {
    Check check;
    const char* name; // the words after `expect`
    const char* usage;
    const char* meaning;
    ParseFunction parse;
    ActFunction act;
};

std::span<const VerbRow> verbTable();
std::span<const CheckRow> checkTable();
const VerbRow& verbRow(Verb verb);
const CheckRow& checkRow(Check check);

// Takes the words of `name` (one or more, split by spaces) if they come next.
bool matchWords(LineParser& p, const char* name);
// "write, remove, ...": for hints.
std::string verbNames();
std::string checkNames();

// The README's scenario reference, as markdown tables.
std::string referenceMarkdown();
// The verbs and checks for --help.
std::string helpText();

} // namespace scenario
