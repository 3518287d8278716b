// teller-sim: plays the Teller plug-in in the simulated game, from a scenario
// file, and prints what a player would see.

#include "default_scenario.h"
#include "folder_lock.h"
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

bool readScenario(const std::string& path, std::string& text) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return false;
    }
    std::ostringstream contents;
    contents << file.rdbuf();
    text = contents.str();
    return true;
}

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
    if (!source.empty() && source.back() == '\r') {
        source.pop_back();
    }
    std::string pad;
    for (int i = 0; i + 1 < problem.column && i < static_cast<int>(source.size()); ++i) {
        pad += source[static_cast<std::size_t>(i)] == '\t' ? '\t' : ' ';
    }
    std::fprintf(stderr, "  %s\n  %s^\n  hint: %s\n", source.c_str(), pad.c_str(),
                 problem.hint.c_str());
}

// The command's name as the modder typed it, without its folder.
std::string commandName(const char* argv0) {
    if (const char* given = std::getenv("TELLER_SIM_COMMAND")) {
        return given;
    }
    std::string name = argv0 != nullptr ? argv0 : "teller-sim";
    const auto slash = name.find_last_of("/\\");
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app{"Plays the Teller plug-in in the simulated game and prints what a player sees.\n"
                 "With no scenario it plays the default one: a daytime visit to a counter."};
    std::string scenarioPath;
    teller::Options options;
    options.plugin = TELLER_PLUGIN_PATH;
    bool json = false;
    bool quiet = false;
    std::string gameDir;
    bool keep = false;
    app.add_option("scenario", scenarioPath, "the scenario file to play");
    app.add_option("--plugin", options.plugin, "the plug-in module to load")->capture_default_str();
    app.add_flag("--trace", options.trace, "also print the native calls of the frames played");
    std::string frameRange;
    app.add_option("--frames", frameRange, "trace only these frames: 60-62, 60 or 60-")
        ->check([&](const std::string& value) {
            return teller::parseFrameRange(value, options.traceFilter)
                       ? std::string()
                       : std::string("write a frame or a range, for example 60-62");
        });
    app.add_option("--native", options.traceFilter.natives,
                   "trace only natives whose name or hash holds this (may be repeated), for "
                   "example PROMPT or _UI_PROMPT_SET_ENABLED")
        ->allow_extra_args(false); // one word each time, never the scenario after it
    app.add_option("--picture", options.picture,
                   "draw the last frame as the player sees it, as an SVG file");
    bool reference = false;
    app.add_flag("--reference", reference, "print the scenario reference (markdown) and exit");
    app.add_flag("--json", json, "print the transcript as JSON lines");
    app.add_flag("--quiet", quiet, "print only failures");
    app.add_option("--max-frames", options.maxFrames, "the most frames the whole run may play")
        ->check(CLI::Range(1, 100000000))
        ->capture_default_str();
    app.add_option("--game-dir", gameDir,
                   "the game's working folder, where Banks.ini and Banking.dat are "
                   "(default: a fresh temporary folder, removed afterwards)");
    app.add_flag("--keep", keep, "keep the temporary game folder");
    app.get_formatter()->column_width(30);
    // A scenario path may start with '/' (under wine, too): no "/option" style.
    app.allow_windows_style_options(false);
    app.name(commandName(argc > 0 ? argv[0] : nullptr));
    app.footer(scenario::helpText());
    CLI11_PARSE(app, argc, argv);
    if (reference) {
        std::printf("%s", scenario::referenceMarkdown().c_str());
        return 0;
    }
    // A filter asks for the trace it filters.
    options.trace = options.trace || !frameRange.empty() || !options.traceFilter.natives.empty();
    if (!options.picture.empty()) {
        options.picture = fs::absolute(options.picture).string();
    }

    std::string text = defaultScenario;
    std::string name = "default visit";
    if (!scenarioPath.empty()) {
        name = scenarioPath;
        if (!readScenario(scenarioPath, text)) {
            std::fprintf(stderr, "teller-sim: cannot read %s\n", scenarioPath.c_str());
            return 2;
        }
    }
    const scenario::Parsed parsed = scenario::parse(text);
    for (const scenario::ParseError& warning : parsed.warnings) {
        printProblem(name, text, warning, "warning");
    }
    for (const scenario::ParseError& error : parsed.errors) {
        printProblem(name, text, error, "error");
    }
    if (!parsed.errors.empty()) {
        std::fprintf(stderr, "%zu error%s: nothing was played\n", parsed.errors.size(),
                     parsed.errors.size() == 1 ? "" : "s");
        return 2;
    }

    if (options.plugin.find_first_of("/\\") != std::string::npos) {
        options.plugin = fs::absolute(options.plugin).string();
    }
    const fs::path folder = gameDir.empty() ? sim::makeGameFolder("sim") : fs::path(gameDir);
    std::error_code error;
    fs::create_directories(folder, error);
    fs::current_path(folder, error);
    if (error) {
        std::fprintf(stderr, "teller-sim: cannot use %s as the game folder\n",
                     folder.string().c_str());
        return 2;
    }

    teller::Reporter reporter;
    reporter.style = json    ? teller::ReportStyle::Json
                     : quiet ? teller::ReportStyle::Quiet
                             : teller::ReportStyle::Text;
    if (reporter.style == teller::ReportStyle::Text) {
        std::printf("teller-sim: playing %s with %s\n\n", name.c_str(), options.plugin.c_str());
    }
    const teller::Outcome outcome =
        teller::runScenario(parsed.actions, options, teller::reportStep, &reporter);

    fs::current_path(fs::temp_directory_path(), error);
    teller::forbidNewFiles(folder, false); // a kept folder is left as a person can use it
    if (gameDir.empty() && !keep) {
        sim::removeGameFolder(folder);
    } else if (gameDir.empty()) {
        // The folder's name is made up at random: say where Teller.log and the files are.
        // On standard output beside the transcript, so that it keeps its place
        // there; JSON lines stay JSON, so there it goes to standard error.
        std::fprintf(json ? stderr : stdout, "teller-sim: the game folder is kept in %s\n",
                     folder.string().c_str());
    }
    if (reporter.style == teller::ReportStyle::Json) {
        std::printf("{\"summary\":{\"passed\":%d,\"failed\":%d}}\n", outcome.passed,
                    outcome.failed);
    } else {
        std::printf("%steller-sim: %d passed, %d failed\n",
                    reporter.style == teller::ReportStyle::Text ? "\n" : "", outcome.passed,
                    outcome.failed);
    }
    return outcome.failed == 0 ? 0 : 1;
}
