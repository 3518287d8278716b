/*
 * Fetches a Banks.ini value as raw text and judges it strictly, as a whole number or as UTF-8
 * text. readSettingValue fills a FoundValue, which goes on to readNumber or checkText; each
 * answers with a finding, so the caller can tell an unset value from a bad one. A text that passes
 * is copied into its settings field, and a refused number can be quoted in the log. No state is
 * kept between calls.
 */
#include "host/setting_text.h"

#include "native/log.h"
#include "native/win32.h"

#include <cstring>

namespace {

// More digits than this is out of range for any key, however many zeros lead.
constexpr int maxDigits = 18;
// How much of an odd value the log repeats.
constexpr int shownFoundLength = 40;

bool isSpace(char c) {
    return c == ' ' || c == '\t';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Taking an unsigned char matters: as a signed char, UTF-8 bytes from 0x80 up would be negative
// and count as control characters.
bool isControl(unsigned char c) {
    return c < 0x20 || c == 0x7F;
}

char lowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The length of the well-formed UTF-8 sequence that starts at text, or 0: no
// overlong forms, no surrogates, nothing past U+10FFFF.
int utf8SequenceLength(const unsigned char* text, int left) {
    const unsigned char lead = text[0];
    if (lead < 0x80) {
        return 1;
    }
    int length = 0;
    // low and high bound the second byte only, because some lead bytes narrow it. A surrogate such
    // as ED A0 80 fails because A0 is above 9F.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    // The length test comes first, so a sequence cut off by the end of the value is refused before
    // its missing bytes are looked at.
    if (length > left || text[1] < low || text[1] > high) {
        return 0;
    }
    for (int i = 2; i < length; ++i) {
        if (text[i] < 0x80 || text[i] > 0xBF) {
            return 0;
        }
    }
    return length;
}

bool wellFormedUtf8(const FoundValue& found) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(found.text);
    for (int i = 0; i < found.length;) {
        const int length = utf8SequenceLength(bytes + i, found.length - i);
        // A zero must end the loop here, since adding it to i would never advance.
        if (length == 0) {
            return false;
        }
        i += length;
    }
    return true;
}

} // namespace

FoundValue readSettingValue(const char* section, const char* key, const char* path) {
    FoundValue found;
    // The call returns the length without the terminating zero. A value too long for the buffer is
    // cut to 127 bytes, still over the 63 that checkText allows.
    found.length = static_cast<int>(GetPrivateProfileStringA(
        section, key, "", found.text, static_cast<DWORD>(sizeof found.text), path));
    return found;
}

NumberReading readNumber(const FoundValue& found, std::int32_t lowest, std::int32_t highest,
                         std::int32_t defaultValue) {
    const char* c = found.text;
    while (isSpace(*c)) {
        ++c;
    }
    if (*c == '\0') {
        return {defaultValue, Finding::NotSet};
    }
    const bool negative = *c == '-';
    if (*c == '-' || *c == '+') {
        ++c;
    }
    std::int64_t value = 0;
    int digits = 0;
    for (; isDigit(*c); ++c, ++digits) {
        // Digits past the eighteenth are counted but not added, so value cannot overflow 64 bits.
        value = digits < maxDigits ? value * 10 + (*c - '0') : value;
    }
    while (isSpace(*c)) {
        ++c;
    }
    // Checked before the range, so "12x" or a lone "-" is NotANumber, however large the digits
    // are.
    if (digits == 0 || *c != '\0') {
        return {defaultValue, Finding::NotANumber};
    }
    value = negative ? -value : value;
    if (digits > maxDigits || value < lowest || value > highest) {
        return {defaultValue, Finding::OutOfRange};
    }
    return {static_cast<std::int32_t>(value), Finding::Taken};
}

TextFinding checkText(const FoundValue& found) {
    if (found.length == 0) {
        return TextFinding::NotSet;
    }
    if (found.length > settingTextCapacity - 1) {
        return TextFinding::TooLong;
    }
    // Control characters are looked for before the encoding, so a value with both faults is
    // reported as ControlCharacter.
    for (int i = 0; i < found.length; ++i) {
        if (isControl(static_cast<unsigned char>(found.text[i]))) {
            return TextFinding::ControlCharacter;
        }
    }
    return wellFormedUtf8(found) ? TextFinding::Taken : TextFinding::NotUtf8;
}

const char* textFindingReason(TextFinding finding) {
    switch (finding) {
    case TextFinding::TooLong:
        // The 63 is settingTextCapacity - 1 written out, so it has to change with that constant.
        return "is longer than 63 bytes";
    case TextFinding::NotUtf8:
        return "is not UTF-8";
    case TextFinding::ControlCharacter:
        return "holds a control character";
    case TextFinding::NotSet:
    case TextFinding::Taken:
        break;
    }
    return "was taken";
}

void copyFoundText(const FoundValue& found, char (&field)[settingTextCapacity]) {
    const int length =
        found.length < settingTextCapacity - 1 ? found.length : settingTextCapacity - 1;
    std::memcpy(field, found.text, static_cast<std::size_t>(length));
    field[length] = '\0';
}

void appendFoundText(LogLine& line, const FoundValue& found) {
    // One byte more than is ever filled, and zeroed, so the text is always terminated.
    char shown[shownFoundLength + 1] = {};
    const int length = found.length < shownFoundLength ? found.length : shownFoundLength;
    for (int i = 0; i < length; ++i) {
        const char c = found.text[i];
        shown[i] = isControl(static_cast<unsigned char>(c)) ? '?' : c;
    }
    line << "\"" << shown << (found.length > shownFoundLength ? "...\"" : "\"");
}

// The loop stops at the first difference or at the end of a. The last comparison then holds only
// if both names end together, so "Debt" does not match "Debts".
bool sameSettingName(const char* a, const char* b) {
    while (*a != '\0' && lowerAscii(*a) == lowerAscii(*b)) {
        ++a;
        ++b;
    }
    return lowerAscii(*a) == lowerAscii(*b);
}
