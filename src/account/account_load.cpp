// Loading "Banking.dat". The numbers are read by our own rule, byte by byte, so
// that out-of-range values and odd characters behave the same on every runtime.

#include "account/account.h"

#include <cstdio>

namespace {

struct Reading {
    bool succeeded;
    bool reachedEnd;
};

bool isBlank(int c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool isDigit(int c) {
    return c >= '0' && c <= '9';
}

// Past this the exact magnitude no longer matters: it is out of range either way.
constexpr std::int64_t magnitudeCap = 2147483649;

// Reads one number into value. Failures set value as the save file's rule says:
// unchanged at the end of the file, 0 without a digit, the nearest limit when out
// of range. The character that ends the number stays unread.
Reading readNumber(std::FILE* file, std::int32_t& value) {
    int c = std::getc(file);
    while (isBlank(c)) {
        c = std::getc(file);
    }
    if (c == EOF) {
        return {false, true};
    }
    const bool negative = c == '-';
    if (c == '-' || c == '+') {
        c = std::getc(file);
    }
    bool anyDigit = false;
    std::int64_t magnitude = 0;
    for (; isDigit(c); c = std::getc(file)) {
        anyDigit = true;
        magnitude = magnitude * 10 + (c - '0');
        if (magnitude > magnitudeCap) {
            magnitude = magnitudeCap;
        }
    }
    const bool reachedEnd = c == EOF;
    if (!reachedEnd) {
        std::ungetc(c, file);
    }
    if (!anyDigit) {
        value = 0;
        return {false, reachedEnd};
    }
    const std::int64_t number = negative ? -magnitude : magnitude;
    if (number > INT32_MAX || number < INT32_MIN) {
        value = negative ? INT32_MIN : INT32_MAX;
        return {false, reachedEnd};
    }
    value = static_cast<std::int32_t>(number);
    return {true, reachedEnd};
}

} // namespace

void loadAccount() {
    // Binary mode: a carriage return is white space like any other, and no byte
    // ends the file early.
    std::FILE* file = std::fopen(saveFileName, "rb");
    if (file == nullptr) {
        return;
    }
    const Reading balance = readNumber(file, bankBalance);
    if (balance.succeeded && !balance.reachedEnd) {
        readNumber(file, creditAmount);
    }
    std::fclose(file);
}
