/*
 * Stores a short list of numbers in a process environment variable, led by the id of the process
 * that wrote it. keepProcessRecord writes the text; takeProcessRecord parses it, tests the numbers
 * and then compares the process id. A record that fails one of these checks is removed from the
 * environment, while a taken one stays for a later reader. logRecordNotTaken reports the refusal
 * from the result.
 */
#include "native/process_record.h"

#include "native/log.h"
#include "native/win32.h"

#include <charconv>
#include <cstddef>
#include <system_error>

namespace {

// The process id: ten digits at most.
constexpr std::size_t processIdChars = 10;
// A space, a sign and ten digits per number.
constexpr std::size_t valueChars = 12;

// The longest text of a record of this many numbers, with its terminating zero.
constexpr std::size_t recordChars(int values) {
    // Two numbers need 10 + 2 * 12 + 1 = 35 characters.
    return processIdChars + static_cast<std::size_t>(values) * valueChars + 1;
}

// One number of T, then the end of the text or a single space before another number.
template <class T> const char* parseNumber(const char* text, const char* end, T& value) {
    const auto [next, error] = std::from_chars(text, end, value);
    if (error != std::errc{} || next == text) {
        return nullptr;
    }
    if (next == end) {
        return next;
    }
    // Steps over the space only if something follows it, so a trailing space makes the text
    // malformed.
    return *next == ' ' && next + 1 < end ? next + 1 : nullptr;
}

// The process id and exactly values.size() numbers; false for any other shape.
bool parseRecord(const char* text, const char* end, std::uint32_t& writer,
                 std::span<std::int32_t> values) {
    text = parseNumber(text, end, writer);
    for (std::int32_t& value : values) {
        // A null text is a failed parse; reaching the end here means there are fewer numbers than
        // asked for.
        if (text == nullptr || text == end) {
            return false;
        }
        text = parseNumber(text, end, value);
    }
    // Leftover text fails too: "812 5 9" read for one number stops before the 9.
    return text == end;
}

// An earlier Teller's shape of the record, its missing numbers left 0.
bool parsedAsEarlier(const ProcessRecord& record, const char* text, DWORD length,
                     TakenRecord& taken, std::int32_t (&read)[maxRecordValues]) {
    // An earlier shape counts only if it has at least one number and fewer than the current one.
    if (record.earlierValueCount <= 0 || record.earlierValueCount >= record.valueCount) {
        return false;
    }
    const std::span<std::int32_t> earlier(read, static_cast<std::size_t>(record.earlierValueCount));
    if (!parseRecord(text, text + length, taken.writer, earlier)) {
        return false;
    }
    for (int i = record.earlierValueCount; i < record.valueCount; ++i) {
        read[i] = 0;
    }
    return true;
}

} // namespace

TakenRecord takeProcessRecord(const ProcessRecord& record, std::span<std::int32_t> values) {
    char text[recordChars(maxRecordValues)];
    // The limit follows this record's own count, not the buffer's full size, so a longer text is
    // refused even where the buffer could hold it.
    const auto size = static_cast<DWORD>(recordChars(record.valueCount));
    const DWORD length = GetEnvironmentVariableA(record.variable, text, size);
    if (length == 0) {
        return {};
    }
    TakenRecord taken;
    std::int32_t read[maxRecordValues] = {};
    const std::span<std::int32_t> numbers(read, static_cast<std::size_t>(record.valueCount));
    // When the text does not fit, the call returns the size it needs and the buffer holds no
    // usable text, so the length is tested before parsing.
    const bool parsed = length < size && (parseRecord(text, text + length, taken.writer, numbers) ||
                                          parsedAsEarlier(record, text, length, taken, read));
    // The numbers are tested before the writer, so a bad record from another process is reported
    // as Malformed.
    if (!parsed || (record.valuesFit != nullptr && !record.valuesFit(numbers))) {
        taken.found = RecordFound::Malformed;
    } else if (taken.writer != GetCurrentProcessId()) {
        taken.found = RecordFound::OtherProcess;
    } else {
        taken.found = RecordFound::Taken;
        // The caller's values change only for a taken record, and only as far as both lists reach.
        for (std::size_t i = 0; i < values.size() && i < numbers.size(); ++i) {
            values[i] = numbers[i];
        }
        return taken;
    }
    dropProcessRecord(record);
    return taken;
}

void keepProcessRecord(const ProcessRecord& record, std::span<const std::int32_t> values) {
    char text[recordChars(maxRecordValues)];
    // Holds back one byte for the terminating zero.
    char* const last = text + recordChars(record.valueCount) - 1;
    char* end = std::to_chars(text, last, GetCurrentProcessId()).ptr;
    for (std::size_t i = 0; i < static_cast<std::size_t>(record.valueCount); ++i) {
        *end++ = ' ';
        // Numbers the caller leaves out are written as 0 and surplus ones ignored, because
        // parseRecord accepts only the exact count.
        end = std::to_chars(end, last, i < values.size() ? values[i] : 0).ptr;
    }
    *end = '\0';
    SetEnvironmentVariableA(record.variable, text);
}

void dropProcessRecord(const ProcessRecord& record) {
    SetEnvironmentVariableA(record.variable, nullptr);
}

void logRecordNotTaken(const ProcessRecord& record, const TakenRecord& taken) {
    LogLine line;
    line << "Ignored the process environment variable " << record.variable;
    if (taken.found == RecordFound::OtherProcess) {
        line << ": another process wrote it (process " << std::int64_t{taken.writer}
             << ", this is process " << std::int64_t{GetCurrentProcessId()}
             << "), so it says nothing about this game";
    } else if (taken.found == RecordFound::Malformed) {
        line << ": it is not a record Teller writes";
    } else {
        // A result that is neither refusal, such as a taken record, logs nothing.
        return;
    }
    writeLog(line);
}
