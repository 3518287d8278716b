#include "sim/save_file.h"

#include "sim/game_folder.h"

namespace sim {
namespace {

// The rules, as a reader of the file format would state them: a leading UTF-8
// byte-order mark is no part of the numbers; a leading UTF-16 LE mark makes the
// rest UTF-16 LE text, read as the ASCII it holds; skip blanks; an
// optional sign and digits make a number; no digit gives 0 and stops; beyond the
// 32-bit range gives the nearest limit and stops; the end of the file reached
// while reading the first number stops before the second.
struct Model {
    std::string_view bytes;
    std::size_t at = 0;
    bool lastWasInRange = false; // the last number read had digits and fit

    static bool blank(char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
    }
    static bool digit(char c) { return c >= '0' && c <= '9'; }

    // Returns whether reading may go on; value is what the number sets, if anything.
    bool number(std::optional<std::int32_t>& value) {
        while (at < bytes.size() && blank(bytes[at])) {
            ++at;
        }
        if (at == bytes.size()) {
            return false;
        }
        bool negative = false;
        if (bytes[at] == '+' || bytes[at] == '-') {
            negative = bytes[at] == '-';
            ++at;
        }
        const std::size_t digitsStart = at;
        while (at < bytes.size() && digit(bytes[at])) {
            ++at;
        }
        const std::string_view digits = bytes.substr(digitsStart, at - digitsStart);
        if (digits.empty()) {
            value = 0;
            return false;
        }
        std::string_view significant = digits;
        while (significant.size() > 1 && significant.front() == '0') {
            significant.remove_prefix(1);
        }
        const std::string_view limit = negative ? "2147483648" : "2147483647";
        const bool outOfRange = significant.size() > limit.size() ||
                                (significant.size() == limit.size() && significant > limit);
        if (outOfRange) {
            value = negative ? INT32_MIN : INT32_MAX;
            return false;
        }
        std::int64_t magnitude = 0;
        for (char c : significant) {
            magnitude = magnitude * 10 + (c - '0');
        }
        value = static_cast<std::int32_t>(negative ? -magnitude : magnitude);
        lastWasInRange = true;
        return at < bytes.size();
    }

    bool onlyBlanksLeft() const {
        for (std::size_t i = at; i < bytes.size(); ++i) {
            if (!blank(bytes[i])) {
                return false;
            }
        }
        return true;
    }
};

// UTF-16 LE text as the characters it holds: an ASCII character stands for
// itself; any other, or an odd last byte, becomes a byte that no rule reads as
// white space, a sign or a digit.
std::string asciiOfUtf16(std::string_view units) {
    constexpr char otherCharacter = '\x80';
    std::string text;
    for (std::size_t i = 0; i < units.size(); i += 2) {
        const bool ascii = i + 1 < units.size() && units[i + 1] == '\0' &&
                           static_cast<unsigned char>(units[i]) < 0x80;
        text += ascii ? units[i] : otherCharacter;
    }
    return text;
}

// The day numbers a due day may be: 1 January of year 1 is day 1, and the last
// is a week after 31 December 9999 (day 3652059). Kept apart from the plug-in's
// constants on purpose.
constexpr std::int32_t firstDueDay = 1;
constexpr std::int32_t lastDueDay = 3652059 + 7;

bool signOrDigit(char c) {
    return c == '+' || c == '-' || Model::digit(c);
}

// After a pair within range and white space: a third number is the due day if
// it is a day number, and is ignored (0) if it is not; a sign without a digit
// is text. Returns whether the file is clean.
bool readDueDay(Model& model, SaveFileNumbers& numbers) {
    if (!Model::blank(model.bytes[model.at])) {
        return false;
    }
    while (model.at < model.bytes.size() && Model::blank(model.bytes[model.at])) {
        ++model.at;
    }
    if (model.at == model.bytes.size() || !signOrDigit(model.bytes[model.at])) {
        return false;
    }
    std::optional<std::int32_t> day;
    model.lastWasInRange = false;
    model.number(day);
    const bool dayNumber = model.lastWasInRange && *day >= firstDueDay && *day <= lastDueDay;
    if (dayNumber) {
        numbers.dueDay = day;
    }
    return dayNumber && model.onlyBlanksLeft();
}

} // namespace

SaveFileNumbers readSaveFileNumbers(std::string_view bytes) {
    std::string decoded;
    if (bytes.starts_with("\xEF\xBB\xBF")) {
        bytes.remove_prefix(3);
    } else if (bytes.starts_with("\xFF\xFE")) {
        decoded = asciiOfUtf16(bytes.substr(2));
        bytes = decoded;
    }
    SaveFileNumbers numbers;
    Model model{bytes};
    if (model.number(numbers.balance)) {
        const bool separated = Model::blank(bytes[model.at]);
        model.lastWasInRange = false;
        const bool more = model.number(numbers.credit);
        numbers.dueDay = numbers.credit ? std::optional<std::int32_t>{0} : std::nullopt;
        // Two numbers run together are read as two all the same, and so is a day after them.
        const bool creditRead = model.lastWasInRange;
        bool rest = model.onlyBlanksLeft();
        if (creditRead && more && !rest) {
            rest = readDueDay(model, numbers);
        }
        numbers.clean = separated && creditRead && rest;
    }
    return numbers;
}

std::optional<SaveFileNumbers> savedNumbers() {
    const auto bytes = readWholeFile("Banking.dat");
    if (!bytes) {
        return std::nullopt;
    }
    return readSaveFileNumbers(*bytes);
}

std::string utf16(const std::string& text) {
    std::string bytes = "\xFF\xFE";
    for (const char c : text) {
        bytes += c;
        bytes += '\0';
    }
    return bytes;
}

} // namespace sim
