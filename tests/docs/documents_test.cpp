// The player's guide and README say what the tables hold: the counters, the
// opening hours and the prompts a player is offered. A change to a table fails
// here with the sentence to write, until the documents follow it.

#include "sim/game_folder.h"
#include "ui/prompt_table.h"
#include "world/bank_sites.h"
#include "world/counters.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

std::string sourceFile(const char* name) {
    return sim::readWholeFile(std::filesystem::path(TELLER_SOURCE_DIR) / name).value_or("");
}

std::string numberWord(int n) {
    constexpr const char* words[] = {"no",    "one",   "two",  "three", "four",   "five",  "six",
                                     "seven", "eight", "nine", "ten",   "eleven", "twelve"};
    return n >= 0 && n < static_cast<int>(std::size(words)) ? words[n] : std::to_string(n);
}

// "Valentine, Blackwater, Rhodes and Saint Denis".
std::string townList() {
    std::string list;
    for (int i = 0; i < counterCount; ++i) {
        list += (i == 0 ? "" : i + 1 == counterCount ? " and " : ", ");
        list += counterSpots[i].town;
    }
    return list;
}

// An hour of the clock as the guide says it: "6 in the morning", "midnight".
std::string hourPhrase(int hour) {
    if (hour % 24 == 0) {
        return "midnight";
    }
    if (hour == 12) {
        return "noon";
    }
    if (hour < 12) {
        return std::to_string(hour) + " in the morning";
    }
    return std::to_string(hour - 12) + (hour < 18 ? " in the afternoon" : " in the evening");
}

// Names the document and what it should say, for a failure.
::testing::AssertionResult says(const char* document, const std::string& expected,
                                const char* from) {
    if (sourceFile(document).find(expected) != std::string::npos) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << document << " should say \"" << expected << "\" (from " << from << ")";
}

constexpr const char* guide = "dist/Teller-README.txt";

TEST(DocumentsTest, TheGuideAndReadmeNameTheCounters) {
    EXPECT_TRUE(says(
        guide, "Teller turns " + numberWord(counterCount) + " bank counters (" + townList() + ")",
        "counterSpots in src/world/counters.h"));
    EXPECT_TRUE(says("README.md", "one of " + numberWord(counterCount) + " bank counters",
                     "counterSpots in src/world/counters.h"));
}

TEST(DocumentsTest, TheGuideAndReadmeGiveTheOpeningHours) {
    const char* from = "firstOpenHour and lastOpenHour in src/world/bank_sites.h";
    EXPECT_TRUE(says(guide,
                     "from " + hourPhrase(firstOpenHour) + " until " +
                         hourPhrase(lastOpenHour + 1) + " they are open",
                     from));
    EXPECT_TRUE(says("README.md",
                     "The banks open from hour " + std::to_string(firstOpenHour) + " to " +
                         std::to_string(lastOpenHour),
                     from));
    // teller-sim's reference, which README holds word for word.
    EXPECT_TRUE(says("README.md",
                     "the banks open from " + std::to_string(firstOpenHour) + " to " +
                         std::to_string(lastOpenHour) + " and close from " +
                         std::to_string((lastOpenHour + 1) % 24) + " to " +
                         std::to_string((firstOpenHour + 23) % 24),
                     "firstOpenHour and lastOpenHour: write them into the hour verb of "
                     "tools/teller-sim/verbs_game.cpp, then its --reference here"));
}

TEST(DocumentsTest, TheGuideNamesEveryPromptAPlayerIsOffered) {
    for (int i = 0; i < promptCount; ++i) {
        const auto key = static_cast<PromptKey>(i);
        if (offeredIn(key, menu::clerk | menu::main | menu::deposit | menu::credit)) {
            EXPECT_TRUE(says(guide, promptText(key), "TELLER_PROMPTS in src/ui/prompt_list.h"));
        }
    }
}

} // namespace
