#pragma once
// teller-sim's options and exit codes as tables, so that --help, --reference and
// the README say the same as the command does.

#include <span>
#include <string>

namespace teller {

// What a run of teller-sim comes to.
enum ExitCode : int {
    exitPassed = 0,      // every step played, every expectation met
    exitFailed = 1,      // a step failed
    exitNotPlayed = 2,   // nothing was played
    exitNotModelled = 3, // stopped at a step this system cannot model, nothing failed before
};

struct OptionRow {
    const char* name;  // as CLI11 names it: "--trace", or "scenario" for the positional
    const char* usage; // as a person writes it
    std::string meaning;
};

struct ExitCodeRow {
    ExitCode code;
    const char* meaning;
};

std::span<const OptionRow> optionTable();
std::span<const ExitCodeRow> exitCodeTable();
// An option's meaning, for its help line; "" for an option without a row.
std::string optionMeaning(const char* name);

} // namespace teller
