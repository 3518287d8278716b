#include "native/log.h"

#include "native/win32.h"

#include <charconv>
#include <cstring>

#ifdef _WIN32
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#ifndef TELLER_VERSION
#error "TELLER_VERSION comes from the project's version"
#endif

namespace {

bool logOpenedInModule = false;
// Whether the first line this module writes to the file starts it anew.
bool startLogAnew = false;
// Once a line no longer fits under the cap, no later line is written either.
bool logFull = false;
int scriptStartsInModule = 0;

// The lines logged before the log could first be written (a game folder that
// takes no new file, say), in order: the log then still begins with the start
// lines. A fixed buffer, as logging must not allocate; it holds a start's lines
// with every setting and text of Banks.ini set, and the saves' lines after them.
struct HeldLines {
    bool logReached = false; // a line of this module has reached the file
    char bytes[8192] = {};
    std::size_t length = 0;
    std::int64_t dropped = 0; // lines that found no room
};
HeldLines held;

bool markerSet() {
    return takeProcessRecord(logMarkerRecord, {}).found == RecordFound::Taken;
}

#ifdef _WIN32

// False when the file cannot be opened at all.
bool appendToFile(const char* bytes, std::size_t count, bool startAnew) {
    const HANDLE file =
        CreateFileA(logFileName, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                    startAnew ? CREATE_ALWAYS : OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return false;
    }
    LARGE_INTEGER size{};
    if (GetFileSizeEx(file, &size)) {
        logFull = static_cast<std::size_t>(size.QuadPart) + count > logCapacity;
    }
    DWORD written = 0;
    if (!logFull && SetFilePointerEx(file, LARGE_INTEGER{}, nullptr, FILE_END)) {
        WriteFile(file, bytes, static_cast<DWORD>(count), &written, nullptr);
    }
    CloseHandle(file);
    return true;
}

void appendErrorText(LogLine& line, int code) {
    char text[256];
    DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                  nullptr, static_cast<DWORD>(code), 0, text, sizeof text, nullptr);
    while (length > 0 && (text[length - 1] == '\r' || text[length - 1] == '\n' ||
                          text[length - 1] == '.' || text[length - 1] == ' ')) {
        --length;
    }
    text[length] = '\0';
    line << (length > 0 ? text : "no description");
}

#else

// False when the file cannot be opened at all.
bool appendToFile(const char* bytes, std::size_t count, bool startAnew) {
    const int fd = ::open(
        logFileName, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | (startAnew ? O_TRUNC : 0), 0666);
    if (fd < 0) {
        return false;
    }
    struct stat status {};
    if (::fstat(fd, &status) == 0) {
        logFull = static_cast<std::size_t>(status.st_size) + count > logCapacity;
    }
    if (!logFull) {
        const ssize_t written = ::write(fd, bytes, count);
        static_cast<void>(written);
    }
    ::close(fd);
    return true;
}

void appendErrorText(LogLine& line, int code) {
    line << std::strerror(code);
}

#endif

void hold(const char* bytes, std::size_t count) {
    if (held.length + count > sizeof held.bytes) {
        ++held.dropped;
        return;
    }
    std::memcpy(held.bytes + held.length, bytes, count);
    held.length += count;
}

void appendDroppedNote() {
    if (held.dropped == 0) {
        return;
    }
    LogLine note;
    note << "(" << held.dropped
         << " more lines came while Teller.log could not be written and did not fit in memory;"
            " the debugger's output has them)\r\n";
    appendToFile(note.text, note.length, false);
}

// All the held lines in one write; once that works, lines go straight to the file.
void writeHeld() {
    if (!appendToFile(held.bytes, held.length, startLogAnew)) {
        return;
    }
    held.logReached = true;
    held.length = 0;
    startLogAnew = false;
    appendDroppedNote();
}

void appendLine(const char* bytes, std::size_t count) {
    if (held.logReached) {
        appendToFile(bytes, count, false);
        return;
    }
    hold(bytes, count);
    writeHeld();
}

} // namespace

LogLine& operator<<(LogLine& line, const char* text) {
    const std::size_t room = sizeof line.text - 1 - line.length;
    std::size_t length = std::strlen(text);
    length = length < room ? length : room;
    std::memcpy(line.text + line.length, text, length);
    line.length += length;
    line.text[line.length] = '\0';
    return line;
}

LogLine& operator<<(LogLine& line, std::int64_t number) {
    char digits[24];
    const auto written = std::to_chars(digits, digits + sizeof digits - 1, number);
    *written.ptr = '\0';
    return line << digits;
}

void appendSystemError(LogLine& line, int code) {
    line << " (error " << static_cast<std::int64_t>(code) << ": ";
    appendErrorText(line, code);
    line << ")";
}

void writeLog(const LogLine& line) {
    char bytes[sizeof line.text + 2];
    std::memcpy(bytes, line.text, line.length);
    bytes[line.length] = '\r';
    bytes[line.length + 1] = '\n';
    if (!logOpenedInModule) {
        logOpenedInModule = true;
        startLogAnew = !markerSet();
        keepProcessRecord(logMarkerRecord, {});
    }
    if (!logFull) {
        appendLine(bytes, line.length + 2);
    }
    bytes[line.length] = '\n';
    bytes[line.length + 1] = '\0';
    OutputDebugStringA(bytes);
}

void writeHeldLogLines() {
    if (!held.logReached && logOpenedInModule && !logFull) {
        writeHeld();
    }
}

void logText(const char* text) {
    LogLine line;
    line << text;
    writeLog(line);
}

void logScriptStart() {
    LogLine line;
    line << "Teller " TELLER_VERSION " started";
    if (scriptStartsInModule == 0) {
        line << (markerSet() ? " (the module loaded again in the same game)"
                             : " (the module loaded)");
    } else {
        line << " (the script started again, start " << std::int64_t{scriptStartsInModule + 1}
             << " of this module)";
    }
    ++scriptStartsInModule;
    writeLog(line);
    char folder[300];
    const DWORD length = GetCurrentDirectoryA(sizeof folder, folder);
    LogLine where;
    where << "Working folder (Banks.ini, Banking.dat, Teller.log): "
          << (length > 0 && length < sizeof folder ? folder : "(unknown)");
    writeLog(where);
}
