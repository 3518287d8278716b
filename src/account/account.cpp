/*
 * Defines the account values the load fills, and builds the save text from the numbers passed in
 * rather than from those values. Each number is appended where the previous piece ended.
 */
#include "account/account.h"

#include "account/account_file.h"

std::int32_t bankBalance = 0;
std::int32_t creditAmount = 0;
std::int32_t interestDueDay = 0;
AccountFile accountFile;

namespace {

// Shortest decimal form, written backwards from the magnitude so that the most
// negative value needs no special case.
char* appendDecimal(char* at, std::int32_t value) {
    std::uint32_t magnitude = static_cast<std::uint32_t>(value);
    if (value < 0) {
        magnitude = 0u - magnitude;
        *at++ = '-';
    }
    char digits[10];
    int count = 0;
    // Running once before the test gives zero its digit.
    do {
        digits[count++] = static_cast<char>('0' + magnitude % 10u);
        magnitude /= 10u;
    } while (magnitude != 0u);
    while (count > 0) {
        *at++ = digits[--count];
    }
    return at;
}

} // namespace

std::size_t formatAccount(char (&text)[accountTextCapacity], std::int32_t balance,
                          std::int32_t credit, std::int32_t dueDay) {
    char* end = appendDecimal(text, balance);
    *end++ = ' ';
    end = appendDecimal(end, credit);
    // 1275, 300 and day 0 give "1275 300".
    if (credit > 0 && dueDay != 0) {
        *end++ = ' ';
        end = appendDecimal(end, dueDay);
    }
    // No terminating zero is written, so callers need this length.
    return static_cast<std::size_t>(end - text);
}
