// teller-sim: plays the Teller plug-in in the simulated game, from a scenario
// file, and prints what a player would see.

#include "default_scenario.h"
#include "report.h"
#include "runner.h"
#include "scenario.h"

#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdio>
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

void printParseError(const std::string& name, const std::string& text,
                     const scenario::ParseError& error) {
    std::fprintf(stderr, "%s:%d:%d: error: %s\n", name.c_str(), error.line, error.column,
                 error.message.c_str());
    std::string source = lineOf(text, error.line);
    if (!source.empty() && source.back() == '\r') {
        source.pop_back();
    }
    std::fprintf(stderr, "  %s\n  %*s^\n  hint: %s\n", source.c_str(), error.column - 1, "",
                 error.hint.c_str());
}

fs::path freshGameFolder() {
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    return fs::temp_directory_path() / ("teller-sim-" + std::to_string(stamp));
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
    app.add_flag("--trace", options.trace, "also print every native call of the frames shown");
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
    CLI11_PARSE(app, argc, argv);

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
    if (parsed.error) {
        printParseError(name, text, *parsed.error);
        return 2;
    }

    if (options.plugin.find_first_of("/\\") != std::string::npos) {
        options.plugin = fs::absolute(options.plugin).string();
    }
    const fs::path folder = gameDir.empty() ? freshGameFolder() : fs::path(gameDir);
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
    if (gameDir.empty() && !keep) {
        fs::remove_all(folder, error);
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
