#include "native/handle_record.h"

#include "native/win32.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <system_error>

namespace {

// A sign, ten digits and a space per handle.
constexpr std::size_t handleChars = 12;

// The longest text a record of this many handles can have, with its terminating zero.
constexpr std::size_t recordChars(std::size_t handles) {
    return handles * handleChars + 1;
}

std::size_t capped(std::size_t handles) {
    return std::min(handles, std::size_t{maxRecordedHandles});
}

// The handles of a well-formed record: numbers separated by single spaces.
int parseRecord(const char* text, const char* end, std::span<std::int32_t> handles) {
    std::size_t count = 0;
    while (text < end) {
        if (count == handles.size()) {
            return 0;
        }
        const auto [next, error] = std::from_chars(text, end, handles[count]);
        if (error != std::errc{} || (next < end && *next != ' ') || next + 1 == end) {
            return 0;
        }
        ++count;
        text = next < end ? next + 1 : next;
    }
    return static_cast<int>(count);
}

} // namespace

void writeHandleRecord(const char* variable, std::span<const std::int32_t> handles) {
    char text[recordChars(maxRecordedHandles)];
    char* const last = text + sizeof text - 1;
    char* end = text;
    const std::size_t count = capped(handles.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0) {
            *end++ = ' ';
        }
        end = std::to_chars(end, last, handles[i]).ptr;
    }
    *end = '\0';
    SetEnvironmentVariableA(variable, text);
}

int readHandleRecord(const char* variable, std::span<std::int32_t> handles) {
    handles = handles.first(capped(handles.size()));
    char text[recordChars(maxRecordedHandles)];
    const auto size = static_cast<DWORD>(recordChars(handles.size()));
    const DWORD length = GetEnvironmentVariableA(variable, text, size);
    if (length == 0 || length >= size) {
        return 0; // none, or longer than any record of this many handles
    }
    return parseRecord(text, text + length, handles);
}

void clearHandleRecord(const char* variable) {
    SetEnvironmentVariableA(variable, nullptr);
}
