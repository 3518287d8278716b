#pragma once
// Teller.log as a player reads it: its lines, each ended by CR LF.

#include "sim/game_folder.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

inline std::string logBytes(const std::filesystem::path& folder) {
    return sim::readWholeFile(folder / "Teller.log").value_or("");
}

// The lines of the log; a line not ended by CR LF shows as a fault of its own.
inline std::vector<std::string> logLines(const std::filesystem::path& folder) {
    const std::string bytes = logBytes(folder);
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = bytes.find("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back("(no CR LF) " + bytes.substr(start));
            break;
        }
        lines.push_back(bytes.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// How many lines of the log start with the text.
inline int logLinesStartingWith(const std::filesystem::path& folder, const std::string& text) {
    int count = 0;
    for (const std::string& line : logLines(folder)) {
        count += line.starts_with(text) ? 1 : 0;
    }
    return count;
}
