// What a run of Teller leaves in the process environment for the next run: the
// prompt and blip records, the unsaved pair and the log's marker. Only a record
// this process wrote, in the shape Teller writes, counts: a child process
// inherits its parent's environment, and any other text was not written by
// Teller at all. Such a record removes no blip, touches no prompt, creates no money.

#include "account/unsaved_pair.h"
#include "host/main_loop.h"
#include "native/log.h"
#include "native/win32.h"
#include "support/fixture.h"
#include "support/log_lines.h"
#include "support/visit.h"
#include "ui/prompt_record.h"
#include "ui/prompt_table.h"
#include "world/blip_record.h"
#include "world/morning_wait.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

// A thread the game no longer runs, on which an earlier run of Teller ran.
constexpr std::int32_t endedThread = 0x77;

std::string thisProcess() {
    return std::to_string(GetCurrentProcessId());
}
// Another process's id: the parent's, say, whose environment this process inherited.
std::string otherProcess() {
    return std::to_string(GetCurrentProcessId() + 1);
}

std::string joined(const std::vector<std::int32_t>& numbers) {
    std::string text;
    for (std::int32_t number : numbers) {
        text += (text.empty() ? "" : " ") + std::to_string(number);
    }
    return text;
}

// The record text with each {token} replaced: {pid} this process, {other} another.
std::string filledIn(std::string text, std::map<std::string, std::string> tokens) {
    tokens["{pid}"] = thisProcess();
    tokens["{other}"] = otherProcess();
    for (const auto& [token, value] : tokens) {
        for (auto at = text.find(token); at != std::string::npos; at = text.find(token, at)) {
            text.replace(at, token.size(), value);
            at += value.size();
        }
    }
    return text;
}

// What the log says of a record it ignored, by the first words of the line.
constexpr const char* ignoredAsForeign = "Ignored the process environment variable {name}: "
                                         "another process wrote it";
constexpr const char* ignoredAsMalformed = "Ignored the process environment variable {name}: "
                                           "it is not a record Teller writes";

// The log line a case expects, filled in with the record's name; none for "".
int linesOf(const std::filesystem::path& folder, const char* expected, const char* name) {
    return logLinesStartingWith(folder, filledIn(expected, {{"{name}", name}}));
}

// One record placed in the environment before Teller starts.
struct RecordCase {
    const char* name;
    std::string record;     // with tokens, as filledIn fills them
    const char* logLine;    // what the log says of it; "" for nothing
    bool acted = false;     // Teller acts on it as an earlier run's
    bool running = false;   // for prompts: the recorded thread still runs
    const char* note = "";  // why, for a failure
    std::string keeps = ""; // for blips a record acts on: the counters whose blip stays
};

void PrintTo(const RecordCase& c, std::ostream* out) {
    *out << c.name << " \"" << c.record << '"';
}

std::string caseName(const ::testing::TestParamInfo<RecordCase>& info) {
    return info.param.name;
}

// Malformed records, the same for every record: the tokens {all}, {first} and so
// on are the record's own numbers as Teller writes them, and {older} the record
// as Teller wrote it before records carried the process id.
std::vector<RecordCase> malformedCases() {
    return {
        {"NotNumbers", "bank records", ignoredAsMalformed},
        {"ANumberThenText", "{pid} {all}x", ignoredAsMalformed},
        {"OneNumberMore", "{pid} {all} {first}", ignoredAsMalformed},
        {"OneNumberFewer", "{pid} {allButLast}", ignoredAsMalformed},
        {"TwoSpaces", "{pid}  {all}", ignoredAsMalformed},
        {"TrailingSpace", "{pid} {all} ", ignoredAsMalformed},
        {"PlusSign", "{pid} +{all}", ignoredAsMalformed},
        {"AProcessIdOutOfRange", "4294967296 {all}", ignoredAsMalformed},
        {"ANumberOutOfRange", "{pid} 2147483648 {allButFirst}", ignoredAsMalformed},
        {"LongerThanTellerWrites", "{pid} " + std::string(250, '0') + "{all}", ignoredAsMalformed},
        {"AsAnOlderTellerWroteIt", "{older}", ignoredAsMalformed, false, false,
         "before records carried the process"},
        {"Empty", "", ""},
    };
}

// A case of the record's own list replaces the malformed case of its name.
std::vector<RecordCase> withMalformed(std::vector<RecordCase> cases) {
    const std::size_t own = cases.size();
    for (RecordCase& c : malformedCases()) {
        const auto named = [&c](const RecordCase& o) { return std::string(o.name) == c.name; };
        if (std::none_of(cases.begin(), cases.begin() + static_cast<std::ptrdiff_t>(own), named)) {
            cases.push_back(c);
        }
    }
    return cases;
}

// The tokens of one record's numbers, for the malformed cases.
std::map<std::string, std::string> numberTokens(const std::vector<std::int32_t>& numbers) {
    const std::vector<std::int32_t> butLast(numbers.begin(), numbers.end() - 1);
    const std::vector<std::int32_t> butFirst(numbers.begin() + 1, numbers.end());
    return {{"{all}", joined(numbers)},
            {"{allButLast}", joined(butLast)},
            {"{allButFirst}", joined(butFirst)},
            {"{first}", std::to_string(numbers.front())}};
}

} // namespace

// ---- the prompt record ----------------------------------------------------

namespace {

constexpr const char* leftInPart = "Left the prompts of the run before alone: ";

class PromptRecordTest : public GameTest, public ::testing::WithParamInterface<RecordCase> {
protected:
    // Sixteen prompts as an earlier run registered them, left offered as the
    // hook's unload left them, and sixteen of another script's after them.
    void SetUp() override {
        GameTest::SetUp();
        const RecordCase& c = GetParam();
        thread = c.running ? sim::startOtherThread(sim::world()) : endedThread;
        for (int i = 0; i < promptCount; ++i) {
            const PromptSpec& spec = promptSpecs[i];
            const PromptId prompt = sim::registerPromptOfThread(
                sim::world(), thread, "Earlier " + std::to_string(i),
                spec.mode == PromptMode::Hold ? sim::PromptMode::Hold : sim::PromptMode::Standard);
            offer(prompt);
            earlier.push_back(prompt);
        }
        for (int i = 0; i < promptCount; ++i) {
            others.push_back(
                sim::registerOtherScriptsPrompt(sim::world(), "Other " + std::to_string(i)));
        }
    }
    static void offer(PromptId handle) {
        for (sim::SimPrompt& prompt : sim::world().visit.prompts) {
            if (prompt.handle == handle) {
                prompt.enabled = prompt.visible = prompt.offeredAtYield = true;
            }
        }
    }
    static bool held(PromptId handle) {
        return std::ranges::any_of(sim::world().visit.prompts, [handle](const sim::SimPrompt& p) {
            return p.handle == handle;
        });
    }
    std::string record(const std::string& text) const {
        std::vector<std::int32_t> numbers{thread};
        numbers.insert(numbers.end(), earlier.begin(), earlier.end());
        std::vector<std::int32_t> reversed(earlier.rbegin(), earlier.rend());
        std::vector<std::int32_t> half(earlier.begin(), earlier.begin() + promptCount / 2);
        std::vector<std::int32_t> repeated = earlier;
        repeated[1] = repeated[0];
        std::vector<std::int32_t> freed;
        // Prompt handles the game never gave out (or freed): no prompt has them now.
        constexpr std::int32_t firstFreed = sim::handleOf(sim::HandleKind::Prompt, 0x7000);
        for (int i = 0; i < promptCount; ++i) {
            freed.push_back(firstFreed + i);
            if (i >= promptCount / 2) {
                half.push_back(firstFreed + i);
            }
        }
        auto tokens = numberTokens(numbers);
        tokens["{older}"] = joined(earlier);
        tokens["{thread}"] = std::to_string(thread);
        tokens["{earlier}"] = joined(earlier);
        tokens["{reversed}"] = joined(reversed);
        tokens["{halfFreed}"] = joined(half);
        tokens["{freed}"] = joined(freed);
        tokens["{repeated}"] = joined(repeated);
        tokens["{others}"] = joined(others);
        return filledIn(text, tokens);
    }

    std::int32_t thread = 0;
    std::vector<PromptId> earlier;
    std::vector<PromptId> others;
};

TEST_P(PromptRecordTest, OnlyARecordOfThisProcessAndAnEndedThreadDeletesPrompts) {
    const RecordCase& c = GetParam();
    SetEnvironmentVariableA(promptRecord.variable, record(c.record).c_str());
    loadModule();
    sim::runFrames(2);
    for (PromptId prompt : earlier) {
        EXPECT_EQ(held(prompt), !c.acted)
            << "the earlier run's prompt " << prompt << "; " << c.note;
    }
    if (!c.acted) {
        for (int i = 0; i < promptCount; ++i) {
            EXPECT_TRUE(sim::offered("Earlier " + std::to_string(i))) << "switched, not left";
        }
    }
    for (int i = 0; i < promptCount; ++i) {
        EXPECT_TRUE(sim::offered("Other " + std::to_string(i))) << "another script's prompt";
    }
    EXPECT_EQ(sim::scriptPromptCount(sim::world()),
              std::size_t{promptCount} * (c.acted || c.running ? 1 : 2));
    if (*c.logLine != '\0') {
        EXPECT_EQ(linesOf(workDir, c.logLine, promptRecord.variable), 1) << c.logLine;
    } else {
        EXPECT_EQ(logLinesStartingWith(workDir, leftInPart), 0) << "nothing was left";
    }
}

INSTANTIATE_TEST_SUITE_P(Records, PromptRecordTest,
                         ::testing::ValuesIn(withMalformed({
                             {"AsTellerWritesIt", "{pid} {thread} {earlier}", "", true},
                             {"OfAThreadThatStillRuns", "{pid} {thread} {earlier}",
                              "Left the prompts of script thread ", false, true,
                              "another copy of Teller"},
                             {"OfAnotherProcess", "{other} {thread} {earlier}", ignoredAsForeign},
                             {"InAnotherOrder", "{pid} {thread} {reversed}", leftInPart, false,
                              false, "the modes do not fit the rows"},
                             {"HalfOfThemFreed", "{pid} {thread} {halfFreed}", leftInPart},
                             {"AllOfThemFreed", "{pid} {thread} {freed}", ""},
                             {"AHandleTwice", "{pid} {thread} {repeated}", leftInPart},
                             {"AnotherScriptsPrompts", "{pid} {thread} {others}", leftInPart},
                         })),
                         caseName);

} // namespace

// ---- the blip record ------------------------------------------------------

namespace {

class BlipRecordTest : public GameTest, public ::testing::WithParamInterface<RecordCase> {
protected:
    // A blip on each counter as an earlier run placed them, and another script's.
    void SetUp() override {
        GameTest::SetUp();
        for (const CounterSpot& counter : counterSpots) {
            earlier.push_back(sim::placeBlipOfThread(sim::world(), endedThread, counter.anchor));
        }
        others = sim::placeOtherScriptsBlip(sim::world());
    }
    std::string record(const std::string& text) const {
        auto tokens = numberTokens(earlier);
        tokens["{older}"] = joined(earlier);
        tokens["{earlier}"] = joined(earlier);
        // As many handles as there are counters, whatever the table holds.
        std::vector<BlipId> withANone = earlier;
        withANone[1] = 0;
        std::vector<BlipId> swapped = earlier;
        std::swap(swapped[0], swapped[1]);
        std::vector<BlipId> othersOnly(earlier.size(), 0);
        othersOnly[0] = others;
        tokens["{withANone}"] = joined(withANone);
        tokens["{swapped}"] = joined(swapped);
        tokens["{others}"] = joined(othersOnly);
        return filledIn(text, tokens);
    }
    static bool live(BlipId handle) {
        const sim::SimBlip* blip = sim::findBlip(sim::world(), handle);
        return blip != nullptr && blip->live;
    }

    std::vector<BlipId> earlier;
    BlipId others = 0;
};

TEST_P(BlipRecordTest, OnlyARecordOfThisProcessRemovesBlipsOnTheirCounters) {
    const RecordCase& c = GetParam();
    SetEnvironmentVariableA(blipRecord.variable, record(c.record).c_str());
    loadModule();
    sim::runFrames(2);
    for (int i = 0; i < counterCount; ++i) {
        const bool kept = !c.acted || c.keeps.find(static_cast<char>('0' + i)) != std::string::npos;
        EXPECT_EQ(live(earlier[static_cast<std::size_t>(i)]), kept) << "counter " << i;
    }
    EXPECT_TRUE(live(others)) << "another script's blip";
    if (*c.logLine != '\0') {
        EXPECT_EQ(linesOf(workDir, c.logLine, blipRecord.variable), 1) << c.logLine;
    }
}

INSTANTIATE_TEST_SUITE_P(Records, BlipRecordTest,
                         ::testing::ValuesIn(withMalformed({
                             {"AsTellerWritesIt", "{pid} {earlier}", "", true},
                             {"WithANone", "{pid} {withANone}", "", true, false, "", "1"},
                             {"TwoOnEachOthersCounters", "{pid} {swapped}", "Left 2 blip(s)", true,
                              false, "a handle the game gave to another blip", "01"},
                             {"AnotherScriptsBlip", "{pid} {others}", "Left 1 blip(s)"},
                             {"OfAnotherProcess", "{other} {earlier}", ignoredAsForeign},
                         })),
                         caseName);

} // namespace

// ---- the unsaved pair -----------------------------------------------------

namespace {

class UnsavedPairRecordTest : public GameTest, public ::testing::WithParamInterface<RecordCase> {};

// Banking.dat holds $50; the record claims $9999.99 that no save has written.
TEST_P(UnsavedPairRecordTest, OnlyARecordOfThisProcessChangesTheBalance) {
    const RecordCase& c = GetParam();
    writeFile("Banking.dat", "5000 0");
    auto tokens = numberTokens({999999, 0, 0, 0});
    tokens["{older}"] = "999999 0";
    const std::string text = filledIn(c.record, tokens);
    SetEnvironmentVariableA(unsavedPairRecord.variable, text.c_str());
    loadModule();
    standAtCounter(0);
    sim::runFrame();
    EXPECT_EQ(sim::hudShown().balance, c.acted ? "$9999" : "$50") << c.note;
    EXPECT_EQ(sim::hudShown().below, "");
    sim::runFrames(autosaveInterval);
    EXPECT_EQ(readFile("Banking.dat"), c.acted ? "999999 0" : "5000 0");
    if (*c.logLine != '\0') {
        EXPECT_EQ(linesOf(workDir, c.logLine, unsavedPairRecord.variable), 1) << c.logLine;
    }
}

INSTANTIATE_TEST_SUITE_P(Records, UnsavedPairRecordTest,
                         ::testing::ValuesIn(withMalformed({
                             {"AsTellerWritesIt", "{pid} 999999 0 0 0", "", true},
                             {"OfAnotherProcess", "{other} 999999 0 0 0", ignoredAsForeign},
                             {"ASaveFailedThatIsNeitherNorNot", "{pid} 999999 0 2 0",
                              ignoredAsMalformed},
                             {"ANegativeProcessId", "-{pid} 999999 0 0 0", ignoredAsMalformed},
                             // Teller 1.1.1's record, from before the due day: a hot
                             // reload that updates Teller keeps what it had not saved.
                             {"OneNumberFewer", "{pid} 999999 0 0", "", true},
                             {"ADueDayThatIsNoDay", "{pid} 999999 0 0 -7", ignoredAsMalformed},
                         })),
                         caseName);

} // namespace

namespace {

// A restart of the script keeps the debt's week: the record's due day, 21 May
// 1899 (day 693371), has come, and the interest is charged as that week's.
TEST_F(GameTest, TheUnsavedRecordKeepsTheDebtsWeekAcrossARestart) {
    writeFile("Banks.ini", "[CREDIT]\r\nOFFER_CREDITS=1\r\n");
    writeFile("Banking.dat", "0 330");
    SetEnvironmentVariableA(unsavedPairRecord.variable,
                            (thisProcess() + " 0 330 0 693371").c_str());
    sim::setDate(1899, 5, 21);
    loadModule();
    sim::runFrames(autosaveInterval);
    EXPECT_EQ(readFile("Banking.dat"), "0 347 693378");
}

} // namespace

// ---- the fade of a wait until morning ------------------------------------

namespace {

class WaitFadeRecordTest : public GameTest, public ::testing::WithParamInterface<RecordCase> {};

// A record of this process is a fade an earlier run left under way: the screen
// fades in and the control comes back at start-up. Any other leaves both alone.
TEST_P(WaitFadeRecordTest, OnlyAFadeOfThisProcessIsEnded) {
    const RecordCase& c = GetParam();
    SetEnvironmentVariableA(waitFadeRecord.variable, filledIn(c.record, {}).c_str());
    sim::world().keepWholeTrace = true;
    loadModule();
    sim::runFrame();
    const std::size_t expected = c.acted ? 1u : 0u;
    EXPECT_EQ(sim::callsOf(native::ScreenFadeIn).size(), expected) << c.note;
    EXPECT_EQ(sim::callsOf(native::SetPlayerControl).size(), expected);
    char text[64];
    EXPECT_EQ(GetEnvironmentVariableA(waitFadeRecord.variable, text, sizeof text), 0u)
        << "taken or dropped";
    if (*c.logLine != '\0') {
        EXPECT_EQ(linesOf(workDir, c.logLine, waitFadeRecord.variable), 1) << c.logLine;
    }
}

INSTANTIATE_TEST_SUITE_P(Records, WaitFadeRecordTest,
                         ::testing::Values(RecordCase{"AsTellerWritesIt", "{pid}", "", true},
                                           RecordCase{"OfAnotherProcess", "{other}",
                                                      ignoredAsForeign},
                                           RecordCase{"WithANumber", "{pid} 1", ignoredAsMalformed},
                                           RecordCase{"NotANumber", "fade", ignoredAsMalformed},
                                           RecordCase{"Empty", "", ""}),
                         caseName);

} // namespace

// ---- all of them at once ------------------------------------------------

namespace {

// A game started from a process that ran Teller itself (a launcher, a tool)
// inherits that process's records, each well-formed: none of them may count.
TEST_F(GameTest, AChildProcessTakesNoneOfItsParentsRecords) {
    writeFile("Banking.dat", "5000 0");
    writeFile("Teller.log", "a line of the parent's log\r\n");
    std::vector<std::int32_t> blips;
    for (const CounterSpot& counter : counterSpots) {
        blips.push_back(sim::placeBlipOfThread(sim::world(), endedThread, counter.anchor));
    }
    std::vector<std::int32_t> prompts;
    for (int i = 0; i < promptCount; ++i) {
        prompts.push_back(sim::registerPromptOfThread(
            sim::world(), endedThread, "Parent's " + std::to_string(i),
            promptSpecs[i].mode == PromptMode::Hold ? sim::PromptMode::Hold
                                                    : sim::PromptMode::Standard));
    }
    const std::string parent = otherProcess();
    SetEnvironmentVariableA(unsavedPairRecord.variable, (parent + " 999999 0 1 0").c_str());
    SetEnvironmentVariableA(
        promptRecord.variable,
        (parent + " " + std::to_string(endedThread) + " " + joined(prompts)).c_str());
    SetEnvironmentVariableA(blipRecord.variable, (parent + " " + joined(blips)).c_str());
    SetEnvironmentVariableA(logMarkerRecord.variable, parent.c_str());
    loadModule();
    standAtCounter(0);
    sim::runFrame();
    EXPECT_EQ(sim::hudShown().balance, "$50");
    EXPECT_EQ(sim::hudShown().below, "") << "the parent's failed save is not this game's";
    EXPECT_EQ(sim::scriptPromptCount(sim::world()), std::size_t{2 * promptCount});
    for (BlipId blip : blips) {
        EXPECT_TRUE(sim::findBlip(sim::world(), blip)->live) << "blip " << blip;
    }
    const auto lines = logLines(workDir);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "Teller " TELLER_VERSION " started (the module loaded)")
        << "the log starts anew";
}

// A fresh game hands out the same handles again: the last game's records must
// not make Teller remove blips or delete prompts of this one.
TEST_F(GameTest, ANewGameHasNoRecordOfTheLastGame) {
    loadModule();
    sim::runFrames(2);
    ASSERT_EQ(sim::liveBlips(sim::world()).size(), std::size_t{counterCount});
    sim::resetWorld();
    std::vector<BlipId> blips;
    for (const CounterSpot& counter : counterSpots) {
        blips.push_back(sim::placeBlipOfThread(sim::world(), endedThread, counter.anchor));
    }
    for (int i = 0; i < promptCount; ++i) {
        sim::registerOtherScriptsPrompt(sim::world(), "Other " + std::to_string(i));
    }
    loadModule();
    sim::runFrames(2);
    for (BlipId blip : blips) {
        EXPECT_TRUE(sim::findBlip(sim::world(), blip)->live) << "blip " << blip;
    }
    EXPECT_EQ(sim::offeredTexts().size(), std::size_t{promptCount});
}

} // namespace
