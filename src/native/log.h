#pragma once
// "Teller.log" in the game's working folder: what Teller found and did, one line
// per event, so that a player can see that it runs and why a save failed. Every
// line also goes to the debugger (OutputDebugStringA). A log that cannot be
// written changes nothing else.

#include "native/process_record.h"

#include <cstddef>
#include <cstdint>

// The log, in the game's working folder.
inline constexpr const char* logFileName = "Teller.log";
// Past this size the log takes no more lines.
inline constexpr std::size_t logCapacity = 64 * 1024;
// Kept in the process by the first line it logs, so that a module loaded again,
// or a script started again, adds to the log rather than starting it anew. It
// carries no number: only that this process has begun the log.
inline constexpr ProcessRecord logMarkerRecord{"TELLER_LOG", 0};

// One line, composed in place: a line too long for it is cut short.
struct LogLine {
    char text[480];         // the line so far, NUL-terminated
    std::size_t length = 0; // how many characters it holds
};

// Appends a text.
LogLine& operator<<(LogLine& line, const char* text);
// Appends a number in decimal.
LogLine& operator<<(LogLine& line, std::int64_t number);
// " (error 5: Access is denied)", with the system's own words for the code.
void appendSystemError(LogLine& line, int code);

// Writes the line to the log and the debugger, with CR LF. Until the log can
// first be written, its lines are held in memory and written first once it can.
void writeLog(const LogLine& line);
// Tries again to write the held lines; nothing once the log has been written.
void writeHeldLogLines();
// Writes one line of plain text.
void logText(const char* text);

// The first lines of each start of the script: the version, which start it is, and
// the working folder the files are looked for in.
void logScriptStart();
