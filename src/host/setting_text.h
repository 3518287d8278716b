#pragma once
// One value of Banks.ini as text, and the strict reading of it as a whole number
// or as a text the player reads.

#include "host/settings.h"

#include <cstdint>

struct LogLine;

// Longer than any value Teller takes, so that a longer one is told apart.
constexpr int foundValueCapacity = 128;

// A key's value as GetPrivateProfileStringA gives it: trimmed, unquoted; empty
// when Banks.ini (or the key) is missing or the value is empty.
struct FoundValue {
    char text[foundValueCapacity] = {};
    int length = 0;
};

FoundValue readSettingValue(const char* section, const char* key, const char* path);

// What Teller made of a value.
enum class Finding {
    NotSet,     // missing or empty: the default, without remark
    Taken,      // a number in range
    NotANumber, // anything but spaces, a sign and decimal digits
    OutOfRange, // a number outside the key's range
};

struct NumberReading {
    std::int32_t value; // what is used: the number, or the default
    Finding finding;
};

NumberReading readNumber(const FoundValue& found, std::int32_t lowest, std::int32_t highest,
                         std::int32_t defaultValue);

// What Teller made of a text.
enum class TextFinding { NotSet, Taken, TooLong, NotUtf8, ControlCharacter };

TextFinding checkText(const FoundValue& found);
// Why a text was not taken, after "Banks.ini's text ".
const char* textFindingReason(TextFinding finding);
// A taken text into a field of the settings.
void copyFoundText(const FoundValue& found, char (&field)[settingTextCapacity]);
// The value as found, quoted, cut short and with control characters as '?', so
// that the log line stays one short line.
void appendFoundText(LogLine& line, const FoundValue& found);

// Section and key names compare as Windows compares them: ASCII letters in any case.
bool sameSettingName(const char* a, const char* b);
