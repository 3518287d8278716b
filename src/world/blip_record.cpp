#include "world/blip_record.h"

#include "native/win32.h"

#include <charconv>
#include <cstring>
#include <system_error>

namespace {

// The copy in memory covers a restart even when the variable could not be set.
BlipId recordedInMemory[counterCount] = {};

// A sign, ten digits and a space per handle, and the terminating zero.
constexpr std::size_t handleChars = 12;
constexpr std::size_t recordChars = counterCount * handleChars + 1;

void writeVariable(const BlipId (&placed)[counterCount]) {
    char text[recordChars];
    char* end = text;
    for (int i = 0; i < counterCount; ++i) {
        if (i > 0) {
            *end++ = ' ';
        }
        end = std::to_chars(end, text + recordChars - 1, placed[i]).ptr;
    }
    *end = '\0';
    SetEnvironmentVariableA(blipRecordVariable, text);
}

void addOnce(LeftoverBlips& leftovers, BlipId blip) {
    if (blip == 0) {
        return;
    }
    for (int i = 0; i < leftovers.count; ++i) {
        if (leftovers.blips[i] == blip) {
            return;
        }
    }
    leftovers.blips[leftovers.count++] = blip;
}

// The handles of a well-formed record: numbers separated by single spaces.
int parseRecord(const char* text, const char* end, BlipId (&handles)[counterCount]) {
    int count = 0;
    while (text < end) {
        if (count == counterCount) {
            return 0;
        }
        const auto [next, error] = std::from_chars(text, end, handles[count]);
        if (error != std::errc{} || (next < end && *next != ' ') || next + 1 == end) {
            return 0;
        }
        ++count;
        text = next < end ? next + 1 : next;
    }
    return count;
}

void addVariable(LeftoverBlips& leftovers) {
    char text[recordChars];
    const DWORD length = GetEnvironmentVariableA(blipRecordVariable, text, recordChars);
    if (length == 0 || length >= recordChars) {
        return; // none, or longer than any record Teller writes
    }
    BlipId handles[counterCount] = {};
    const int count = parseRecord(text, text + length, handles);
    for (int i = 0; i < count; ++i) {
        addOnce(leftovers, handles[i]);
    }
}

} // namespace

void keepBlipRecord(const BlipId (&placed)[counterCount]) {
    // A removal that leaves the slots as they were (a blip that had already
    // gone) changes nothing worth the variable's write.
    if (std::memcmp(recordedInMemory, placed, sizeof recordedInMemory) == 0) {
        return;
    }
    std::memcpy(recordedInMemory, placed, sizeof recordedInMemory);
    writeVariable(placed);
}

LeftoverBlips takeBlipRecord() {
    LeftoverBlips leftovers;
    for (BlipId& blip : recordedInMemory) {
        addOnce(leftovers, blip);
        blip = 0;
    }
    addVariable(leftovers);
    SetEnvironmentVariableA(blipRecordVariable, nullptr);
    return leftovers;
}
