#pragma once
// Banking.dat as the test side reads it: its two or three numbers, read by the file's rules
// as a reader of the format states them, apart from the plug-in's own loader, so
// that each checks the other.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sim {

// What reading the file sets: each number that is read, or nothing for one that
// is not (a load keeps what it had for that one).
struct SaveFileNumbers {
    std::optional<std::int32_t> balance; // cents
    std::optional<std::int32_t> credit;  // dollars
    // The day the debt's weekly interest falls due: set whenever a credit is read,
    // 0 unless a day number follows it.
    std::optional<std::int32_t> dueDay;
    // Two numbers within range, or three with a day number last, separated and
    // surrounded by nothing but white space.
    bool clean = false;
};

// The numbers these bytes hold.
SaveFileNumbers readSaveFileNumbers(std::string_view bytes);
// The numbers of "Banking.dat" in the working folder; nothing when there is no file.
std::optional<SaveFileNumbers> savedNumbers();

// Text as Notepad saves it "Unicode": the UTF-16 LE byte-order mark, then each
// ASCII character with a zero byte after it.
std::string utf16(const std::string& text);

} // namespace sim
