// The player's guide and README say what the tables hold: the counters, the
// opening hours and the prompts a player is offered. A change to a table fails
// here with the sentence to write, until the documents follow it.

#include "host/settings.h"
#include "sim/game_folder.h"
#include "ui/prompt_table.h"
#include "world/bank_sites.h"
#include "world/counters.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace {

// The path starts at the source folder, so the working directory does not matter. A file that
// cannot be read counts as empty, and the test then fails with the expected sentence instead of
// stopping.
std::string sourceFile(const char* name) {
    return sim::readWholeFile(std::filesystem::path(TELLER_SOURCE_DIR) / name).value_or("");
}

// Zero to twelve become words and anything else stays in digits: 4 gives "four", 13 gives "13".
std::string numberWord(int n) {
    constexpr const char* words[] = {"no",    "one",   "two",  "three", "four",   "five",  "six",
                                     "seven", "eight", "nine", "ten",   "eleven", "twelve"};
    return n >= 0 && n < static_cast<int>(std::size(words)) ? words[n] : std::to_string(n);
}

// "Valentine, Blackwater, Rhodes and Saint Denis".
std::string townList() {
    std::string list;
    for (int i = 0; i < counterCount; ++i) {
        // With four towns the separators are nothing, a comma, a comma and " and ". The first row
        // is tested before the last, so a single town would get no " and ".
        list += (i == 0 ? "" : i + 1 == counterCount ? " and " : ", ");
        list += counterSpots[i].town;
    }
    return list;
}

// An hour of the clock as the guide says it: "6 in the morning", "midnight".
std::string hourPhrase(int hour) {
    // The remainder makes 24 midnight as well as 0, which matters because callers pass the last
    // open hour plus one.
    if (hour % 24 == 0) {
        return "midnight";
    }
    if (hour == 12) {
        return "noon";
    }
    if (hour < 12) {
        return std::to_string(hour) + " in the morning";
    }
    // Hours 13 to 23 arrive here: 13 gives "1 in the afternoon" and 18 gives "6 in the evening".
    return std::to_string(hour - 12) + (hour < 18 ? " in the afternoon" : " in the evening");
}

// Names the document and what it should say, for a failure.
::testing::AssertionResult says(const char* document, const std::string& expected,
                                const char* from) {
    // The match is exact, character for character, so a sentence broken over two lines in the
    // document is not found.
    if (sourceFile(document).find(expected) != std::string::npos) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << document << " should say \"" << expected << "\" (from " << from << ")";
}

constexpr const char* guide = "dist/Teller-README.txt";

TEST(DocumentsTest, TheGuideAndReadmeNameTheCounters) {
    // With the present table the guide must contain "Teller turns four bank counters (Valentine,
    // Blackwater, Rhodes and Saint Denis)".
    EXPECT_TRUE(says(
        guide, "Teller turns " + numberWord(counterCount) + " bank counters (" + townList() + ")",
        "counterSpots in src/world/counters.h"));
    EXPECT_TRUE(says("README.md", "one of " + numberWord(counterCount) + " bank counters",
                     "counterSpots in src/world/counters.h"));
}

TEST(DocumentsTest, TheGuideAndReadmeGiveTheOpeningHours) {
    const char* from = "firstOpenHour and lastOpenHour in src/world/bank_sites.h";
    // lastOpenHour is itself an open hour, so the guide's "until" needs the hour after it: a last
    // open hour of 20 would read "until 9 in the evening".
    EXPECT_TRUE(says(guide,
                     "from " + hourPhrase(firstOpenHour) + " until " +
                         hourPhrase(lastOpenHour + 1) + " they are open",
                     from));
    // This sentence names the last open hour itself, without the added one.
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
        // The cast relies on the PromptKey values running from 0 without gaps up to promptCount.
        const auto key = static_cast<PromptKey>(i);
        // The four menus are combined into one mask, so one call covers them; a prompt for which
        // it answers false may be absent from the guide.
        if (offeredIn(key, menu::clerk | menu::main | menu::deposit | menu::credit)) {
            EXPECT_TRUE(says(guide, promptText(key), "TELLER_PROMPTS in src/ui/prompt_list.h"));
        }
    }
}

// The shipped Banks.default.ini, a section's "KEY=value" lines under its name.
std::map<std::string, std::vector<std::string>> shippedKeys() {
    std::map<std::string, std::vector<std::string>> sections;
    std::istringstream file(sourceFile("dist/Banks.default.ini"));
    std::string section;
    for (std::string line; std::getline(file, line);) {
        // getline removes only the line feed. With CR LF endings the carriage return would stay on
        // the line and spoil the whole-line comparison in holds.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (line.starts_with('[')) {
            // For "[TEXT]" the bracket is found at 5, so four characters from position 1 are
            // taken: "TEXT".
            section = line.substr(1, line.find(']') - 1);
        } else if (!line.empty() && line[0] != ';') {
            // Blank lines and lines starting with ";" are left out. The rest are kept unparsed and
            // in file order, repeats included.
            sections[section].push_back(line);
        }
    }
    return sections;
}

// Whole lines are compared, so "KEY=10" does not pass for "KEY=1", and neither does a line with
// trailing blanks.
bool holds(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST(DocumentsTest, TheShippedSettingsListEveryKeyWithItsDefault) {
    // Not const, because the lookups below use operator[]: a section the file lacks becomes an
    // empty list, and its keys are then reported as not listed.
    auto sections = shippedKeys();
    const Settings defaults;
    for (const NumberKey& row : numberKeys) {
        // A row points to either a number or a flag of Settings. The flag is read only when number
        // is null, so a row with neither must not be added; flags are written as 1 or 0.
        const std::int32_t value =
            row.number != nullptr ? defaults.*row.number : (defaults.*row.flag ? 1 : 0);
        const std::string line = std::string(row.key) + "=" + std::to_string(value);
        EXPECT_TRUE(holds(sections[row.section], line))
            << "dist/Banks.default.ini should list " << line << " in [" << row.section
            << "] (numberKeys in src/host/settings.h)";
    }
    // Nothing may follow the equals sign: a text key shipped with a value fails the whole-line
    // match.
    for (int i = 0; i < textKeyCount; ++i) {
        const std::string line = std::string(textKeyName(i)) + "=";
        EXPECT_TRUE(holds(sections[textSection], line))
            << "dist/Banks.default.ini should list " << line << " in [TEXT], empty";
    }
}

} // namespace
