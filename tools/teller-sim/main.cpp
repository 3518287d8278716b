// teller-sim: plays the Teller plug-in in the simulated game, from a scenario
// file, and prints what a player would see.

#include "command_line.h"
#include "default_scenario.h"
#include "folder_lock.h"
#include "host_path.h"
#include "report.h"
#include "runner.h"
#include "scenario.h"
#include "verb_table.h"

#include "sim/game_folder.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// The result tells an unreadable file from an empty one, since `text` ends up empty in both cases.
// The text passed in is overwritten even on failure.
bool readScenario(const std::string& path, std::string& text) {
    const auto contents = sim::readWholeFile(path);
    text = contents.value_or("");
    return contents.has_value();
}

// Lines count from 1, as in ParseError; a number outside the text gives an empty string. getline()
// removes the \n but leaves a \r, which printProblem() takes off.
std::string lineOf(const std::string& text, int line) {
    std::istringstream lines(text);
    std::string current;
    for (int i = 1; std::getline(lines, current); ++i) {
        if (i == line) {
            return current;
        }
    }
    return "";
}

// The caret copies the line's tabs, so that it stands under the column however
// wide the terminal draws a tab.
void printProblem(const std::string& name, const std::string& text,
                  const scenario::ParseError& problem, const char* kind) {
    std::fprintf(stderr, "%s:%d:%d: %s: %s\n", name.c_str(), problem.line, problem.column, kind,
                 problem.message.c_str());
    std::string source = lineOf(text, problem.line);
    // A carriage return printed in the middle of the output would send the cursor back to the
    // start of the row.
    if (!source.empty() && source.back() == '\r') {
        source.pop_back();
    }
    std::string pad;
    // Column 5 needs four characters before the caret. The second limit stops at the end of the
    // source, so a problem just past the last word, such as a missing amount, puts the caret right
    // behind the text.
    for (int i = 0; i + 1 < problem.column && i < static_cast<int>(source.size()); ++i) {
        pad += source[static_cast<std::size_t>(i)] == '\t' ? '\t' : ' ';
    }
    std::fprintf(stderr, "  %s\n  %s^\n  hint: %s\n", source.c_str(), pad.c_str(),
                 problem.hint.c_str());
}

// The command's name as the modder typed it, without its folder.
std::string commandName(const char* argv0) {
    // The environment variable wins and is used as it stands, with no folder cut off.
    if (const char* given = std::getenv("TELLER_SIM_COMMAND")) {
        return given;
    }
    std::string name = argv0 != nullptr ? argv0 : "teller-sim";
    // Both separators are looked for, so build\teller-sim.exe and build/teller-sim.exe give the
    // same name.
    const auto slash = name.find_last_of("/\\");
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

// Every option has its row in the option table and every row its option, so that
// --help and the README's reference cannot leave one out.
bool optionsFollowTheTable(const CLI::App& app) {
    // Both loops run to the end after a mismatch, so that one run names every option or row that
    // is out of step.
    bool follow = true;
    for (const CLI::Option* option : app.get_options()) {
        if (teller::optionMeaning(option->get_name().c_str()).empty()) {
            std::fprintf(stderr, "teller-sim: %s has no row in the option table\n",
                         option->get_name().c_str());
            follow = false;
        }
    }
    for (const teller::OptionRow& row : teller::optionTable()) {
        if (app.get_option_no_throw(row.name) == nullptr) {
            std::fprintf(stderr, "teller-sim: the option table's %s is no option\n", row.name);
            follow = false;
        }
    }
    return follow;
}

// What the command line fills in. addOptions() binds the options to these fields by reference, so
// the object must outlive the parsing. `frameRange` only records that --frames was given, as the
// range itself goes into the trace filter; an empty `gameDir` asks for a temporary folder.
struct CommandLine {
    std::string scenarioPath;
    teller::Options options;
    std::string frameRange;
    bool reference = false;
    bool json = false;
    bool quiet = false;
    std::string gameDir;
    bool keep = false;
};

void addOptions(CLI::App& app, CommandLine& c) {
    using teller::optionMeaning;
    app.add_option("scenario", c.scenarioPath, optionMeaning("scenario"));
    // capture_default_str() copies the present value into the help text, so main() has to set the
    // plug-in path before it calls addOptions().
    app.add_option("--plugin", c.options.plugin, optionMeaning("--plugin"))->capture_default_str();
    app.add_flag("--trace", c.options.trace, optionMeaning("--trace"));
    // The check does the real work as well: parseFrameRange() writes the range into the trace
    // filter while CLI11 validates the word. An empty string means accepted, and any other text is
    // the error shown.
    app.add_option("--frames", c.frameRange, optionMeaning("--frames"))
        ->check([&c](const std::string& value) {
            return teller::parseFrameRange(value, c.options.traceFilter)
                       ? std::string()
                       : std::string("write a frame or a range, for example 60-62");
        });
    app.add_option("--native", c.options.traceFilter.natives, optionMeaning("--native"))
        ->allow_extra_args(false); // one word each time, never the scenario after it
    app.add_option("--picture", c.options.picture, optionMeaning("--picture"));
    app.add_flag("--reference", c.reference, optionMeaning("--reference"));
    app.add_flag("--json", c.json, optionMeaning("--json"));
    app.add_flag("--quiet", c.quiet, optionMeaning("--quiet"));
    app.add_option("--max-frames", c.options.maxFrames, optionMeaning("--max-frames"))
        ->check(CLI::Range(1, 100000000));
    app.add_option("--game-dir", c.gameDir, optionMeaning("--game-dir"));
    app.add_flag("--keep", c.keep, optionMeaning("--keep"));
    // CLI11 adds --help by itself when the App is made, so only its description is replaced, to
    // come from the table like the others.
    app.get_option("--help")->description(optionMeaning("--help"));
}

// Warnings are printed whether or not there are errors and do not stop the run; a single error
// does, with exitNotPlayed as the result.
int parsed(const std::string& name, const std::string& text, scenario::Parsed& result) {
    result = scenario::parse(text);
    for (const scenario::ParseError& warning : result.warnings) {
        printProblem(name, text, warning, "warning");
    }
    for (const scenario::ParseError& error : result.errors) {
        printProblem(name, text, error, "error");
    }
    if (!result.errors.empty()) {
        std::fprintf(stderr, "%zu error%s: nothing was played\n", result.errors.size(),
                     result.errors.size() == 1 ? "" : "s");
        return teller::exitNotPlayed;
    }
    return teller::exitPassed;
}

void printSummary(const teller::Reporter& reporter, const teller::Outcome& outcome) {
    if (reporter.style == teller::ReportStyle::Json) {
        std::printf("{\"summary\":{\"passed\":%d,\"failed\":%d,\"skipped\":%d}}\n", outcome.passed,
                    outcome.failed, outcome.skipped);
        return;
    }
    std::string skipped;
    if (outcome.notModelledLine != 0) {
        skipped = ", " + std::to_string(outcome.skipped) + " not played from line " +
                  std::to_string(outcome.notModelledLine) + " on (not modelled here)";
    }
    // The blank line sets the summary off from the transcript, which is why the quiet style goes
    // without it.
    std::printf("%steller-sim: %d passed, %d failed%s\n",
                reporter.style == teller::ReportStyle::Text ? "\n" : "", outcome.passed,
                outcome.failed, skipped.c_str());
}

// A failure outranks a part that could not be modelled, so a run with both returns exitFailed.
int exitCodeOf(const teller::Outcome& outcome) {
    if (outcome.failed != 0) {
        return teller::exitFailed;
    }
    return outcome.notModelledLine != 0 ? teller::exitNotModelled : teller::exitPassed;
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app{"Plays the Teller plug-in in the simulated game and prints what a player sees.\n"
                 "With no scenario it plays the default one: a daytime visit to a counter."};
    CommandLine c;
    c.options.plugin = TELLER_PLUGIN_PATH;
    addOptions(app, c);
    app.get_formatter()->column_width(30);
    // A scenario path may start with '/' (under wine, too): no "/option" style.
    app.allow_windows_style_options(false);
    app.name(commandName(argc > 0 ? argv[0] : nullptr));
    app.footer(scenario::helpText());
    // Runs before the arguments are parsed, so a table out of step stops every run, even one that
    // asks for --help.
    if (!optionsFollowTheTable(app)) {
        return teller::exitNotPlayed;
    }
    // CLI11 throws both for bad arguments and for --help, and app.exit() prints the fitting
    // message. Its various error codes are all reduced to exitNotPlayed.
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // --help is a "parse error" of its own that exits 0.
        return app.exit(error) == 0 ? teller::exitPassed : teller::exitNotPlayed;
    }
    if (c.reference) {
        std::printf("%s", scenario::referenceMarkdown().c_str());
        return teller::exitPassed;
    }
    teller::Options& options = c.options;
    // A filter asks for the trace it filters.
    options.trace = options.trace || !c.frameRange.empty() || !options.traceFilter.natives.empty();
    // Relative paths have to be resolved before the working directory moves to the game folder, or
    // the picture would land in there. The scenario is read before that move for the same reason.
    if (!options.picture.empty()) {
        options.picture = fs::absolute(options.picture).string();
    }

    std::string text = defaultScenario;
    std::string name = "default visit";
    if (!c.scenarioPath.empty()) {
        name = c.scenarioPath;
        if (!readScenario(c.scenarioPath, text)) {
            std::fprintf(stderr, "teller-sim: cannot read %s\n", c.scenarioPath.c_str());
            return teller::exitNotPlayed;
        }
    }
    scenario::Parsed scenario;
    if (const int code = parsed(name, text, scenario); code != teller::exitPassed) {
        return code;
    }

    // Only a name with a separator is a path to resolve; a bare file name is handed on unchanged.
    if (options.plugin.find_first_of("/\\") != std::string::npos) {
        options.plugin = fs::absolute(options.plugin).string();
    }
    const fs::path folder = c.gameDir.empty() ? sim::makeGameFolder("sim") : fs::path(c.gameDir);
    std::error_code error;
    fs::create_directories(folder, error);
    // This call sets `error` afresh, so the test below asks whether the folder can be entered. A
    // folder that already exists is therefore fine, and one that could not be made is caught here.
    fs::current_path(folder, error);
    if (error) {
        std::fprintf(stderr, "teller-sim: cannot use %s as the game folder\n",
                     folder.string().c_str());
        return teller::exitNotPlayed;
    }

    teller::Reporter reporter;
    // With both --json and --quiet given, JSON wins.
    reporter.style = c.json    ? teller::ReportStyle::Json
                     : c.quiet ? teller::ReportStyle::Quiet
                               : teller::ReportStyle::Text;
    if (reporter.style == teller::ReportStyle::Text) {
        std::printf("teller-sim: playing %s with %s\n\n", name.c_str(), options.plugin.c_str());
    }
    const teller::Outcome outcome =
        teller::runScenario(scenario.actions, options, teller::reportStep, &reporter);

    // The process steps out of the game folder before it is removed, because Windows does not
    // delete a directory that is some process's current one.
    fs::current_path(fs::temp_directory_path(), error);
    teller::forbidNewFiles(folder, false); // a kept folder is left as a person can use it
    // Only a folder made by this run is ever removed. One given with --game-dir stays, and without
    // a message, since the caller already knows where it is.
    if (c.gameDir.empty() && !c.keep) {
        sim::removeGameFolder(folder);
    } else if (c.gameDir.empty()) {
        // The folder's name is made up at random: say where Teller.log and the files are.
        // On standard output beside the transcript, so that it keeps its place
        // there; JSON lines stay JSON, so there it goes to standard error.
        std::fprintf(c.json ? stderr : stdout, "teller-sim: the game folder is kept in %s\n",
                     teller::hostPath(folder).c_str());
    }
    printSummary(reporter, outcome);
    return exitCodeOf(outcome);
}
