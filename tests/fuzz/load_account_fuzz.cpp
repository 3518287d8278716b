// Fuzzes loading "Banking.dat": the fuzzer's bytes are written as the save file
// and loaded with the plug-in's own code, and the result is compared with a
// second, independent reading of the file's rules written here.

#include "account/account.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>

namespace {

// What the game had in memory before the load; whatever cannot be read keeps it.
constexpr std::int32_t balanceBefore = 111111;
constexpr std::int32_t creditBefore = -222222;

struct Pair {
    std::int32_t balance;
    std::int32_t credit;
    bool clean;
};

// The rules, as a reader of the file format would state them: a leading UTF-8
// byte-order mark is no part of the file; skip blanks; an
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
};

// Clean: two numbers in range, separated and surrounded by nothing but white space.
bool onlyBlanksFrom(const Model& model) {
    for (std::size_t i = model.at; i < model.bytes.size(); ++i) {
        if (!Model::blank(model.bytes[i])) {
            return false;
        }
    }
    return true;
}

Pair expectedLoad(std::string_view bytes) {
    if (bytes.starts_with("\xEF\xBB\xBF")) {
        bytes.remove_prefix(3);
    }
    Pair pair{balanceBefore, creditBefore, false};
    Model model{bytes};
    std::optional<std::int32_t> balance;
    const bool goOn = model.number(balance);
    if (balance) {
        pair.balance = *balance;
    }
    if (goOn) {
        const bool separated = Model::blank(bytes[model.at]);
        std::optional<std::int32_t> credit;
        model.lastWasInRange = false;
        model.number(credit);
        if (credit) {
            pair.credit = *credit;
        }
        pair.clean = separated && model.lastWasInRange && onlyBlanksFrom(model);
    }
    return pair;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::FILE* file = std::fopen(saveFileName, "wb");
    if (file == nullptr || std::fwrite(data, 1, size, file) != size || std::fclose(file) != 0) {
        std::abort();
    }
    bankBalance = balanceBefore;
    creditAmount = creditBefore;
    const bool clean = loadAccount().outcome == LoadOutcome::Clean;
    const Pair expected = expectedLoad({reinterpret_cast<const char*>(data), size});
    if (bankBalance != expected.balance || creditAmount != expected.credit ||
        clean != expected.clean) {
        std::fprintf(stderr, "loaded %d %d (%s), the rules say %d %d (%s)\n", bankBalance,
                     creditAmount, clean ? "clean" : "partial", expected.balance, expected.credit,
                     expected.clean ? "clean" : "partial");
        std::abort();
    }
    return 0;
}
