// Loading "Banking.dat". The numbers are read by our own rule, byte by byte, so
// that out-of-range values and odd characters behave the same on every runtime.

#include "account/account.h"
#include "account/account_file.h"
#include "account/save_io.h"

#include <cstring>

namespace {

constexpr int endOfFile = -1;

// The file's bytes one at a time, through the save's I/O, with one byte of look-back.
struct ByteReader {
    IoFile file = -1;
    char chunk[512] = {};
    std::size_t at = 0;
    std::size_t size = 0;
    bool ended = false;
    int error = 0;
    // The sign and digits of the number read last, for the log; cut short past its room.
    char number[24] = {};
    std::size_t numberLength = 0;
};

void appendTo(char (&text)[24], std::size_t& length, int c) {
    if (length + 1 < sizeof text) {
        text[length++] = static_cast<char>(c);
        text[length] = '\0';
    }
}

void noteNumberByte(ByteReader& reader, int c) {
    appendTo(reader.number, reader.numberLength, c);
}

int nextByte(ByteReader& reader) {
    if (reader.at == reader.size && !reader.ended) {
        reader.at = 0;
        reader.error = saveIo.read(reader.file, reader.chunk, sizeof reader.chunk, reader.size);
        reader.ended = reader.error != 0 || reader.size == 0;
        reader.size = reader.error != 0 ? 0 : reader.size;
    }
    if (reader.at == reader.size) {
        return endOfFile;
    }
    return static_cast<unsigned char>(reader.chunk[reader.at++]);
}

void putBack(ByteReader& reader) {
    --reader.at;
}

enum class Found : std::uint8_t { Number, Nothing, NoDigit, OutOfRange };

struct Reading {
    Found found;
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

int skipBlanks(ByteReader& reader) {
    int c = nextByte(reader);
    while (isBlank(c)) {
        c = nextByte(reader);
    }
    return c;
}

// Reads one number into value. Failures set value as the save file's rule says:
// unchanged at the end of the file, 0 without a digit, the nearest limit when out
// of range. The character that ends the number stays unread.
Reading readNumber(ByteReader& reader, std::int32_t& value) {
    reader.numberLength = 0;
    reader.number[0] = '\0';
    int c = skipBlanks(reader);
    if (c == endOfFile) {
        return {Found::Nothing, true};
    }
    const bool negative = c == '-';
    if (c == '-' || c == '+') {
        noteNumberByte(reader, c);
        c = nextByte(reader);
    }
    bool anyDigit = false;
    std::int64_t magnitude = 0;
    for (; isDigit(c); c = nextByte(reader)) {
        noteNumberByte(reader, c);
        anyDigit = true;
        magnitude = magnitude * 10 + (c - '0');
        magnitude = magnitude > magnitudeCap ? magnitudeCap : magnitude;
    }
    const bool reachedEnd = c == endOfFile;
    if (!reachedEnd) {
        putBack(reader);
    }
    if (!anyDigit) {
        value = 0;
        return {Found::NoDigit, reachedEnd};
    }
    const std::int64_t number = negative ? -magnitude : magnitude;
    if (number > INT32_MAX || number < INT32_MIN) {
        value = negative ? INT32_MIN : INT32_MAX;
        return {Found::OutOfRange, reachedEnd};
    }
    value = static_cast<std::int32_t>(number);
    return {Found::Number, reachedEnd};
}

// Notepad starts a UTF-8 file with a byte-order mark; it is no part of the numbers.
// The first chunk read holds the whole mark if the file has one.
void skipByteOrderMark(ByteReader& reader) {
    if (nextByte(reader) == endOfFile) {
        return;
    }
    putBack(reader);
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(reader.chunk);
    if (reader.size >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF) {
        reader.at = 3;
    }
}

LoadRule firstNumberRule(const Reading& balance) {
    switch (balance.found) {
    case Found::Number:
        return LoadRule::None;
    case Found::Nothing:
        return LoadRule::NoNumber;
    case Found::NoDigit:
        return LoadRule::BalanceNotANumber;
    case Found::OutOfRange:
        break;
    }
    return LoadRule::BalanceOutOfRange;
}

LoadRule secondNumberRule(const Reading& credit, ByteReader& reader) {
    switch (credit.found) {
    case Found::Number:
        break;
    case Found::Nothing:
        return LoadRule::OnlyBalance;
    case Found::NoDigit:
        return LoadRule::CreditNotANumber;
    case Found::OutOfRange:
        return LoadRule::CreditOutOfRange;
    }
    // What follows the second number never changes a value; it only makes the load unclean.
    return credit.reachedEnd || skipBlanks(reader) == endOfFile ? LoadRule::None
                                                                : LoadRule::TextAfterCredit;
}

// The byte after the number just read, left unread.
int peekByte(ByteReader& reader) {
    const int c = nextByte(reader);
    if (c != endOfFile) {
        putBack(reader);
    }
    return c;
}

// A player who writes dollars and cents ("12.75") is told so by name: the number
// as written, its point and the digits after it, goes to the log. The values stay
// as the reading rule left them; nothing read after the point changes one.
bool decimalPoint(ByteReader& reader, const char (&before)[24], AccountLoad& load) {
    if (peekByte(reader) != '.') {
        return false;
    }
    std::memcpy(load.pointNumber, before, sizeof load.pointNumber);
    std::size_t length = std::strlen(load.pointNumber);
    appendTo(load.pointNumber, length, nextByte(reader));
    for (int c = nextByte(reader); isDigit(c); c = nextByte(reader)) {
        appendTo(load.pointNumber, length, c);
    }
    return true;
}

LoadRule readPair(ByteReader& reader, AccountLoad& load) {
    skipByteOrderMark(reader);
    const Reading balance = readNumber(reader, bankBalance);
    const LoadRule rule = firstNumberRule(balance);
    if (rule != LoadRule::None) {
        return rule;
    }
    if (balance.reachedEnd) {
        return LoadRule::OnlyBalance;
    }
    const int afterBalance = peekByte(reader);
    char balanceText[sizeof reader.number];
    std::memcpy(balanceText, reader.number, sizeof balanceText);
    const Reading credit = readNumber(reader, creditAmount);
    // The credit's reading stops at a point after the balance and leaves it unread.
    if (afterBalance == '.' && decimalPoint(reader, balanceText, load)) {
        return LoadRule::BalanceDecimalPoint;
    }
    if (credit.found == Found::Number && !credit.reachedEnd &&
        decimalPoint(reader, reader.number, load)) {
        return LoadRule::CreditDecimalPoint;
    }
    const LoadRule creditRule = secondNumberRule(credit, reader);
    // "5-3" still loads as 5 and -3, as it always did, but is no clean pair.
    return creditRule == LoadRule::None && !isBlank(afterBalance) ? LoadRule::NumbersRunTogether
                                                                  : creditRule;
}

AccountLoad unreadable(int error) {
    accountFile.keep = KeepOriginal::CopyOrMove;
    return {LoadOutcome::Unreadable, LoadRule::None, error};
}

} // namespace

AccountLoad loadAccount() {
    accountFile = AccountFile{};
    if (saveIo.pathState(saveFileName) == PathState::Missing) {
        return {};
    }
    ByteReader reader;
    const int error = saveIo.openRead(saveFileName, reader.file);
    if (error != 0) {
        return unreadable(error);
    }
    AccountLoad load;
    const LoadRule rule = readPair(reader, load);
    saveIo.close(reader.file);
    if (reader.error != 0) {
        return unreadable(reader.error);
    }
    load.outcome = rule == LoadRule::None ? LoadOutcome::Clean : LoadOutcome::Partial;
    load.rule = rule;
    if (rule != LoadRule::None) {
        accountFile.keep = KeepOriginal::Copy;
    }
    return load;
}
