// Reads a whole scenario file: every malformed line is reported, not only the first.

#include "verb_table.h"

#include "ui/prompts.h"

#include <sstream>
#include <string_view>

namespace scenario {
namespace {

// Rows are tried in table order and the first whose name or alias matches takes the line. A name
// that begins with another row's whole name is therefore reached only if its row comes first. The
// line must have at least one token, which parse ensures by skipping empty ones.
void parseLine(LineParser& p, Action& action) {
    p.next = 0;
    if (p.tokens.front().quoted) {
        p.fail(p.tokens.front().column, "a line must start with a verb", "for example: frames 10");
        return;
    }
    for (const VerbRow& row : verbTable()) {
        if (matchWords(p, row.name) || (row.alias != nullptr && matchWords(p, row.alias))) {
            action.verb = &row;
            // Leftover words are looked for only when the row's own parser succeeded, so its error
            // is not followed by a second one.
            if (row.parse(p, action) && !p.atEnd()) {
                p.fail(p.peek()->column, "unexpected \"" + p.peek()->text + "\"",
                       "nothing more belongs on this line");
            }
            return;
        }
    }
    const std::string& first = p.tokens.front().text;
    p.fail(p.tokens.front().column, "unknown verb \"" + first + "\"",
           nearVerb(first) + "verbs: " + verbNames());
}

} // namespace

// Built on the first call and kept for the program's run, so the reference stays valid.
const std::vector<std::string>& promptTexts() {
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> all;
        for (const PromptRow& row : promptTable) {
            all.emplace_back(row.text);
        }
        return all;
    }();
    return texts;
}

Parsed parse(const std::string& source) {
    Parsed parsed;
    // Editors on Windows may start a file with a UTF-8 byte-order mark.
    const std::string_view bom = "\xEF\xBB\xBF";
    std::istringstream lines(source.starts_with(bom) ? source.substr(bom.size()) : source);
    std::string lineText;
    for (int line = 1; std::getline(lines, lineText); ++line) {
        LineParser p;
        p.line = line;
        p.warnings = &parsed.warnings;
        // A line that cannot be split is recorded and skipped, and reading goes on so that later
        // errors are found too.
        if (auto error = tokenize(lineText, line, p.tokens)) {
            parsed.errors.push_back(*error);
            continue;
        }
        if (p.tokens.empty()) {
            continue;
        }
        Action action;
        action.line = line;
        // Cuts trailing blanks and the carriage return that getline leaves from Windows line ends;
        // the indent stays.
        action.source = lineText.substr(0, lineText.find_last_not_of(" \t\r") + 1);
        parseLine(p, action);
        // p.error decides, not what the row's parser returned. The actions are thus complete only
        // when errors is empty.
        if (p.error) {
            parsed.errors.push_back(*p.error);
        } else {
            parsed.actions.push_back(std::move(action));
        }
    }
    return parsed;
}

} // namespace scenario
