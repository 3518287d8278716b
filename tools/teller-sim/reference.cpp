// What the tables say to people: hints, --help and the README's reference.

#include "verb_table.h"

#include "command_line.h"
#include "near_miss.h"

#include <sstream>
#include <vector>

namespace scenario {
namespace {

// A markdown table cell: a `|` inside code still splits the row unless escaped.
std::string cell(const std::string& text) {
    std::string out;
    for (const char c : text) {
        out += c == '|' ? "\\|" : std::string(1, c);
    }
    return out;
}

// The words that can start a row: each row's first word, and its alias.
template <class Rows> std::vector<std::string> firstWords(const Rows& rows) {
    std::vector<std::string> words;
    for (const auto& row : rows) {
        const std::string name = row.name;
        // For a name of one word find gives npos, and substr then takes the whole name.
        words.push_back(name.substr(0, name.find(' ')));
        // Lets one template serve tables whose rows have no alias field; for those this branch is
        // not compiled.
        if constexpr (requires { row.alias; }) {
            if (row.alias != nullptr) {
                words.emplace_back(row.alias);
            }
        }
    }
    return words;
}

// Lists each row's first word and leaves out aliases. A word is compared only with the one before
// it, so rows that share a first word must stand together in the table: rows "a x", "a y", "b"
// give "a, b", while "a x", "b", "a y" would name a twice.
template <class Rows> std::string names(const Rows& rows) {
    std::string list;
    std::string last;
    for (const auto& row : rows) {
        const std::string first = std::string(row.name).substr(0, std::string(row.name).find(' '));
        if (first != last) {
            list += (list.empty() ? "" : ", ") + first;
        }
        last = first;
    }
    return list;
}

} // namespace

// All or nothing: either every word of the name matches in turn and p.next stays behind them, or
// p.next goes back to where it was. parseLine depends on this, as it tries one row after another
// from the same token.
bool matchWords(LineParser& p, const char* name) {
    const std::size_t start = p.next;
    std::istringstream words(name);
    std::string word;
    while (words >> word) {
        if (!p.word(word.c_str())) {
            p.next = start;
            return false;
        }
    }
    return true;
}

std::string verbNames() {
    return names(verbTable());
}

std::string checkNames() {
    return names(checkTable());
}

// The hint ends in "? " or is empty, so the caller can put more text straight after it.
std::string nearVerb(const std::string& word) {
    return didYouMean(word, firstWords(verbTable()));
}

std::string nearCheck(const std::string& word) {
    return didYouMean(word, firstWords(checkTable()));
}

// Joins four markdown tables built from the same rows that drive the program, so a new row shows
// up here by itself. The line of dashes is what makes the rows above and below it a table.
std::string referenceMarkdown() {
    std::string out = "| verb | what it does |\n|---|---|\n";
    for (const VerbRow& row : verbTable()) {
        out += "| `" + cell(row.usage) + "` | " + cell(row.meaning) + " |\n";
    }
    // The leading blank line ends the table before; without it these rows would become part of
    // that one.
    out += "\n| check, after `expect` | passes when |\n|---|---|\n";
    for (const CheckRow& row : checkTable()) {
        out += "| `" + cell(row.usage) + "` | " + cell(row.meaning) + " |\n";
    }
    out += "\n| option | what it does |\n|---|---|\n";
    for (const teller::OptionRow& row : teller::optionTable()) {
        out += "| `" + cell(row.usage) + "` | " + cell(row.meaning) + " |\n";
    }
    out += "\n| exit code | when |\n|---|---|\n";
    for (const teller::ExitCodeRow& row : teller::exitCodeTable()) {
        out += "| " + std::to_string(row.code) + " | " + cell(row.meaning) + " |\n";
    }
    return out;
}

// Gives only the usage of verbs and checks, leaving their meanings to referenceMarkdown. The texts
// go out as they stand, since a `|` needs no escape outside a table.
std::string helpText() {
    std::string out = "Scenario verbs, one a line ('#' starts a comment):\n";
    for (const VerbRow& row : verbTable()) {
        out += "  " + std::string(row.usage) + "\n";
    }
    out += "Checks, after expect:\n";
    for (const CheckRow& row : checkTable()) {
        out += "  " + std::string(row.usage) + "\n";
    }
    out += "Texts are in double quotes; a PROMPT is its key (CashInAll) or its text, a counter "
           "its letter (A for the first row); verbs and words in any case.\nExit codes:\n";
    for (const teller::ExitCodeRow& row : teller::exitCodeTable()) {
        out += "  " + std::to_string(row.code) + "  " + row.meaning + "\n";
    }
    return out + "--reference explains every verb, check and option.\n";
}

} // namespace scenario
