/*
 * Keeps the wording of the options and exit codes as static tables and hands them out as spans, so
 * that different outputs can print the same rows. optionMeaning searches the option table by name
 * for a single help text. The tables are filled on first use and then stay in place, which keeps
 * the spans valid after the calls return.
 */
#include "command_line.h"

#include "runner.h"

#include <string_view>
#include <vector>

namespace teller {

std::span<const OptionRow> optionTable() {
    // A vector of rows built once at run time, since the text for --max-frames is put together
    // from the default in Options and so follows a change of it. The vector must stay static: the
    // returned span points into its storage.
    static const std::vector<OptionRow> rows = {
        {"scenario", "SCENARIO",
         "the scenario file to play; without one, the default visit (`scenarios/visit.scenario`, "
         "built in)"},
        {"--plugin", "--plugin FILE",
         "the plug-in module to load (default: the Teller module built with teller-sim)"},
        {"--trace", "--trace", "also print the native calls of the frames played"},
        {"--frames", "--frames 60-62|60|60-",
         "trace only these frames (60 onwards for `60-`); turns the trace on"},
        {"--native", "--native PART",
         "trace only natives whose name or hash holds this, for example PROMPT or "
         "_UI_PROMPT_SET_ENABLED (may be repeated); turns the trace on"},
        {"--picture", "--picture FILE.svg",
         "draw the last frame as the player sees it, as an SVG file"},
        {"--json", "--json", "print the transcript as JSON lines"},
        {"--quiet", "--quiet",
         "print only what went wrong: each failure, and a step not modelled here"},
        {"--max-frames", "--max-frames N",
         "the most frames the whole run may play, " + std::to_string(Options{}.maxFrames) +
             " if not given"},
        {"--game-dir", "--game-dir DIR",
         "the game's working folder, where Banks.ini, Banking.dat and Teller.log are (made if "
         "missing, and kept); without it, a fresh temporary folder, removed afterwards"},
        {"--keep", "--keep",
         "keep the temporary game folder, and print where it is as this system sees it (under "
         "wine, its Linux path)"},
        {"--reference", "--reference",
         "print this reference (markdown: verbs, checks, options, exit codes) and exit"},
        {"--help", "--help", "print the usage, the verbs and checks and the exit codes, and exit"},
    };
    return rows;
}

std::span<const ExitCodeRow> exitCodeTable() {
    // Static for the same reason as the option rows. The codes come from the enum, so a renumbered
    // code is listed with its new number.
    static const ExitCodeRow rows[] = {
        {exitPassed, "every step was played and every expectation met"},
        {exitFailed, "a step failed: an expectation not met, a call the game would not accept, a "
                     "game file that could not be written, a wait that ran out, the frame bound"},
        {exitNotPlayed, "nothing was played: the scenario is malformed or cannot be read, an "
                        "option is wrong, or the game folder cannot be used"},
        {exitNotModelled,
         "the run stopped at a step the simulated game cannot model on this system (the "
         "transcript says which and why, with --quiet too), and no step before it failed; "
         "ctest counts such a scenario as skipped"},
    };
    return rows;
}

// Searches row by row for an exact match, dashes included: "--trace" finds its row and "trace"
// does not. The name must not be null.
std::string optionMeaning(const char* name) {
    for (const OptionRow& row : optionTable()) {
        // Compares the characters; == on two const char* would compare addresses.
        if (std::string_view(row.name) == name) {
            return row.meaning;
        }
    }
    // A misspelt name raises no error here and shows only as an empty help text.
    return "";
}

} // namespace teller
