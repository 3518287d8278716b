#include "verb_table.h"

#include <vector>

namespace scenario {
namespace {

template <class Row> std::vector<Row> joined(std::initializer_list<std::span<const Row>> groups) {
    std::vector<Row> rows;
    for (const auto group : groups) {
        rows.insert(rows.end(), group.begin(), group.end());
    }
    return rows;
}

} // namespace

// Copies of the rows: an action points at its row in the table it was parsed from.
std::span<const VerbRow> verbTable() {
    static const std::vector<VerbRow> rows =
        joined<VerbRow>({fileVerbs(), gameVerbs(), playerVerbs(), waitVerbs(), expectVerbs()});
    return rows;
}

std::span<const CheckRow> checkTable() {
    static const std::vector<CheckRow> rows = joined<CheckRow>({seenChecks(), fileChecks()});
    return rows;
}

} // namespace scenario
