#pragma once
// A word that is a slip of a known one: a letter wrong, missing, extra or two
// swapped, in any case. The hints offer what was likely meant.

#include <string>
#include <string_view>
#include <vector>

namespace scenario {

// Whether the two are the same word, in whatever case.
bool sameIgnoringCase(std::string_view a, std::string_view b);
// The edits (a letter changed, added, removed, or two neighbours swapped) that
// turn one word into the other, ignoring case.
int editDistance(std::string_view a, std::string_view b);
// The known words closest to `word`, if they are near enough to be a slip of it
// (one edit for a short word, up to three for a long one; a word in another
// case is one too, for the texts that must match exactly); none otherwise.
std::vector<std::string> nearestWords(std::string_view word, const std::vector<std::string>& known);
// "did you mean Deposits? " (or "A or B"), each in quotes if `quote`; "" when
// nothing is near.
std::string didYouMean(std::string_view word, const std::vector<std::string>& known,
                       bool quote = false);

} // namespace scenario
