// `expect CHECK`: the verb that runs a check of the check table.

#include "run_state.h"
#include "verb_table.h"

namespace scenario {
namespace {

bool parseExpect(LineParser& p, Action& a) {
    for (const CheckRow& row : checkTable()) {
        if (matchWords(p, row.name)) {
            // The pointer outlives the parse because checkTable returns a view of a static vector
            // that is built once.
            a.check = &row;
            return row.parse(p, a);
        }
    }
    const Token* token = p.peek();
    if (token == nullptr) {
        return p.fail(p.columnHere(), "missing check", "write one of: " + checkNames());
    }
    // A quoted token is never taken for a misspelt check, so it gets only the list of names.
    return p.fail(token->column, "unexpected \"" + token->text + "\"",
                  (token->quoted ? "" : nearCheck(token->text)) + "write one of: " + checkNames());
}

void expect(teller::Run& run, const Action& a) {
    // Marks the step as an expectation before the check runs, so the mark is already there when
    // the check reports.
    run.step->expectation = true;
    a.check->act(run, a);
}

const VerbRow verbs[] = {
    {"expect", nullptr, "expect CHECK", "checks what the player sees (below)", parseExpect, expect},
};

} // namespace

std::span<const VerbRow> expectVerbs() {
    return verbs;
}

} // namespace scenario
