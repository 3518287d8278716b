/*
 * Finds the known words that a mistyped word may stand for and phrases them as a hint. didYouMean
 * turns the list from nearestWords into text; nearestWords measures the known words with
 * editDistance and keeps those tied for the smallest distance that slipsAllowed still grants.
 * Letters are compared with only ASCII capitals folded, and nothing is kept between calls.
 */
#include "near_miss.h"

#include <algorithm>
#include <cstddef>

namespace scenario {
namespace {

char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// How far a word may be from a known one and still be taken for a slip of it.
std::size_t slipsAllowed(std::string_view word) {
    // Whole-number division: 3 letters give 0, raised to 1; 8 give 2; 20 give 5, cut to 3.
    return std::clamp<std::size_t>(word.size() / 4, 1, 3);
}

} // namespace

bool sameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return lower(x) == lower(y); });
}

// The optimal string alignment distance, over one row of the table at a time.
int editDistance(std::string_view a, std::string_view b) {
    // Rows i-2, i-1 and i of the table; the swap of two neighbours looks two rows back, so two
    // rows would not be enough.
    std::vector<int> before(b.size() + 1);
    std::vector<int> last(b.size() + 1);
    std::vector<int> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) {
        last[j] = static_cast<int>(j);
    }
    for (std::size_t i = 1; i <= a.size(); ++i) {
        row[0] = static_cast<int>(i);
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const bool same = lower(a[i - 1]) == lower(b[j - 1]);
            // In order: a letter of a removed, a letter of b added, and a letter changed, or kept
            // at no cost.
            row[j] = std::min({last[j] + 1, row[j - 1] + 1, last[j - 1] + (same ? 0 : 1)});
            if (i > 1 && j > 1 && lower(a[i - 1]) == lower(b[j - 2]) &&
                lower(a[i - 2]) == lower(b[j - 1])) {
                // A swap costs one edit, so "ab" to "ba" is 1 and not 2. The i > 1 test also keeps
                // before from being read until it holds a finished row.
                row[j] = std::min(row[j], before[j - 2] + 1);
            }
        }
        // The two swaps move each row one place back. What is left in row is stale, and the next
        // round overwrites it from index 0 up.
        before.swap(last);
        last.swap(row);
    }
    return last[b.size()];
}

std::vector<std::string> nearestWords(std::string_view word,
                                      const std::vector<std::string>& known) {
    std::vector<std::string> nearest;
    if (std::find(known.begin(), known.end(), word) != known.end()) {
        return nearest; // a known word is no slip; in another case it is one
    }
    // Starting at the limit lets in words exactly that far away; from then on best can only
    // shrink.
    int best = static_cast<int>(slipsAllowed(word));
    for (const std::string& candidate : known) {
        const int distance = editDistance(word, candidate);
        if (distance > best) {
            continue;
        }
        // A strictly closer word throws out the ones gathered so far; a tie is added to them.
        if (distance < best) {
            nearest.clear();
            best = distance;
        }
        if (std::find(nearest.begin(), nearest.end(), candidate) == nearest.end()) {
            nearest.push_back(candidate);
        }
    }
    return nearest;
}

std::string didYouMean(std::string_view word, const std::vector<std::string>& known, bool quote) {
    const std::vector<std::string> nearest = nearestWords(word, known);
    if (nearest.empty()) {
        return "";
    }
    std::string text = "did you mean ";
    for (std::size_t i = 0; i < nearest.size(); ++i) {
        // Three words read "A, B or C": the last one gets " or ", those between a comma.
        text += i == 0 ? "" : i + 1 == nearest.size() ? " or " : ", ";
        text += quote ? "\"" + nearest[i] + "\"" : nearest[i];
    }
    return text + "? ";
}

} // namespace scenario
