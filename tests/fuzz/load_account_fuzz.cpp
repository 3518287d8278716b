// Fuzzes loading "Banking.dat": the fuzzer's bytes are written as the save file
// and loaded with the plug-in's own code, and the result is compared with a
// second, independent reading of the file's rules written here.

#include "account/account.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unistd.h>

namespace {

// What the game had in memory before the load; whatever cannot be read keeps it.
constexpr std::int32_t balanceBefore = 111111;
constexpr std::int32_t creditBefore = -222222;

struct Pair {
    std::int32_t balance;
    std::int32_t credit;
};

// The rules, as a reader of the file format would state them: skip blanks; an
// optional sign and digits make a number; no digit gives 0 and stops; beyond the
// 32-bit range gives the nearest limit and stops; the end of the file reached
// while reading the first number stops before the second.
struct Model {
    std::string_view bytes;
    std::size_t at = 0;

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
        return at < bytes.size();
    }
};

Pair expectedLoad(std::string_view bytes) {
    Pair pair{balanceBefore, creditBefore};
    Model model{bytes};
    std::optional<std::int32_t> balance;
    const bool goOn = model.number(balance);
    if (balance) {
        pair.balance = *balance;
    }
    if (goOn) {
        std::optional<std::int32_t> credit;
        model.number(credit);
        if (credit) {
            pair.credit = *credit;
        }
    }
    return pair;
}

} // namespace

// Each process of a parallel run (-fork, -jobs) works in a folder of its own, since
// the plug-in reads "Banking.dat" from the working directory: a file shared
// between processes would be overwritten under another's load and report false
// findings. Paths given to the fuzzer must therefore be absolute.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("teller-fuzz-" + std::to_string(getpid()));
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    std::filesystem::current_path(folder, error);
    if (error) {
        std::fprintf(stderr, "cannot work in %s: %s\n", folder.c_str(), error.message().c_str());
        std::abort();
    }
    std::atexit([] {
        std::error_code ignored;
        const std::filesystem::path here = std::filesystem::current_path(ignored);
        std::filesystem::current_path(std::filesystem::temp_directory_path(), ignored);
        std::filesystem::remove_all(here, ignored);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::FILE* file = std::fopen(saveFileName, "wb");
    if (file == nullptr || std::fwrite(data, 1, size, file) != size || std::fclose(file) != 0) {
        std::abort();
    }
    bankBalance = balanceBefore;
    creditAmount = creditBefore;
    loadAccount();
    const Pair expected = expectedLoad({reinterpret_cast<const char*>(data), size});
    if (bankBalance != expected.balance || creditAmount != expected.credit) {
        std::fprintf(stderr, "loaded %d %d, the rules say %d %d\n", bankBalance, creditAmount,
                     expected.balance, expected.credit);
        std::abort();
    }
    return 0;
}
