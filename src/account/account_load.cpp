// Loading "Banking.dat". The numbers are read by our own rule, byte by byte, so
// that out-of-range values and odd characters behave the same on every runtime.

#include "account/account.h"
#include "account/account_file.h"
#include "account/interest.h"
#include "account/save_io.h"

#include <cstring>

namespace {

constexpr int endOfFile = -1;
// A UTF-16 character that is no ASCII one: neither white space, a sign nor a digit,
// so it ends a number and makes the load unclean, as any other stray byte does.
constexpr int notAscii = 0x100;

// The file's characters one at a time, through the save's I/O, with one of look-back.
// A file that starts with the UTF-16 LE mark is read two bytes to a character.
struct ByteReader {
    IoFile file = -1;
    char chunk[512] = {};
    std::size_t at = 0;
    std::size_t size = 0;
    bool ended = false;
    int error = 0;
    bool utf16 = false;
    int last = endOfFile; // the character read last
    bool putBack = false; // whether it is to be read again
    // The sign and digits of the number read last, for the log; cut short past its room.
    char number[numberTextCapacity] = {};
    std::size_t numberLength = 0;
};

void appendTo(char (&text)[numberTextCapacity], std::size_t& length, int c) {
    if (length + 1 < sizeof text) {
        text[length++] = static_cast<char>(c);
        text[length] = '\0';
    }
}

void noteNumberByte(ByteReader& reader, int c) {
    appendTo(reader.number, reader.numberLength, c);
}

int nextRawByte(ByteReader& reader) {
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

// A UTF-16 LE code unit; an odd last byte is half a character, no ASCII one either.
int nextUtf16(ByteReader& reader) {
    const int low = nextRawByte(reader);
    if (low == endOfFile) {
        return endOfFile;
    }
    const int high = nextRawByte(reader);
    return high == 0 && low < 0x80 ? low : notAscii;
}

int nextByte(ByteReader& reader) {
    if (reader.putBack) {
        reader.putBack = false;
        return reader.last;
    }
    reader.last = reader.utf16 ? nextUtf16(reader) : nextRawByte(reader);
    return reader.last;
}

void putBack(ByteReader& reader) {
    reader.putBack = true;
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

// Notepad starts a UTF-8 file with a byte-order mark, and its "Unicode" (UTF-16 LE)
// file with another; neither is part of the numbers. The first chunk read holds
// the whole mark if the file has one.
void skipByteOrderMark(ByteReader& reader) {
    if (nextRawByte(reader) == endOfFile) {
        return;
    }
    reader.at = 0;
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(reader.chunk);
    if (reader.size >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF) {
        reader.at = 3;
    } else if (reader.size >= 2 && bytes[0] == 0xFF && bytes[1] == 0xFE) {
        reader.at = 2;
        reader.utf16 = true;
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

// The third number, after a clean pair, where the credit's rule found one: the
// day the debt's next weekly interest falls due. A number that is no day number
// is ignored (the week starts again); text after the third number changes
// nothing, as after the credit.
LoadRule readDueDay(ByteReader& reader, AccountLoad& load) {
    std::int32_t day = 0;
    const Reading reading = readNumber(reader, day);
    if (reading.found == Found::NoDigit) {
        return LoadRule::TextAfterCredit; // a sign alone: text, as before there were due days
    }
    const bool dayRead = reading.found == Found::Number && isDueDay(day);
    interestDueDay = dayRead ? day : 0;
    if (!reading.reachedEnd && skipBlanks(reader) != endOfFile) {
        return LoadRule::TextAfterDueDay;
    }
    if (dayRead) {
        return LoadRule::None;
    }
    std::memcpy(load.pointNumber, reader.number, sizeof load.pointNumber);
    return LoadRule::DueDayNotADay;
}

LoadRule secondNumberRule(const Reading& credit, ByteReader& reader, AccountLoad& load) {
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
    if (credit.reachedEnd) {
        return LoadRule::None;
    }
    // Only a number after white space can be the due day; any other text after the
    // credit changes no value, it only makes the load unclean.
    if (!isBlank(nextByte(reader))) {
        return LoadRule::TextAfterCredit;
    }
    const int c = skipBlanks(reader);
    if (c == endOfFile) {
        return LoadRule::None;
    }
    putBack(reader);
    return c == '-' || c == '+' || isDigit(c) ? readDueDay(reader, load)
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
bool decimalPoint(ByteReader& reader, const char (&before)[numberTextCapacity], AccountLoad& load) {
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
    if (credit.found != Found::Nothing) {
        interestDueDay = 0; // a file without a due day starts a new week
    }
    // The credit's reading stops at a point after the balance and leaves it unread.
    if (afterBalance == '.' && decimalPoint(reader, balanceText, load)) {
        return LoadRule::BalanceDecimalPoint;
    }
    if (credit.found == Found::Number && !credit.reachedEnd &&
        decimalPoint(reader, reader.number, load)) {
        return LoadRule::CreditDecimalPoint;
    }
    const LoadRule creditRule = secondNumberRule(credit, reader, load);
    // "5-3" still loads as 5 and -3, as it always did, but is no clean pair.
    return creditRule == LoadRule::None && !isBlank(afterBalance) ? LoadRule::NumbersRunTogether
                                                                  : creditRule;
}

// Whether the save that replaces the file drops something the load did not take
// in: a byte that is neither white space nor part of a number read, or a number
// beyond the range, which no value holds. An empty or blank file, a balance alone
// and two numbers run together lose nothing when the pair replaces them.
bool dropsWhatWasNotTakenIn(LoadRule rule) {
    switch (rule) {
    case LoadRule::None:
    case LoadRule::NoNumber:
    case LoadRule::OnlyBalance:
    case LoadRule::NumbersRunTogether:
    case LoadRule::DueDayNotADay: // only a due day, which no save needs: the week starts again
        return false;
    case LoadRule::BalanceNotANumber:
    case LoadRule::BalanceOutOfRange:
    case LoadRule::CreditNotANumber:
    case LoadRule::CreditOutOfRange:
    case LoadRule::TextAfterCredit:
    case LoadRule::TextAfterDueDay:
    case LoadRule::BalanceDecimalPoint:
    case LoadRule::CreditDecimalPoint:
        break;
    }
    return true;
}

// Read again at the next save: held by another program at start-up, say, it may
// be free a second later. Until then it is never written over unread.
AccountLoad unreadable(int error) {
    accountFile.readAgain = true;
    accountFile.keep = KeepOriginal::CopyOrMove;
    AccountLoad load;
    load.outcome = LoadOutcome::Unreadable;
    load.error = error;
    return load;
}

// One reading of the file into the values, and what the first save is to keep.
AccountLoad readSaveFile() {
    accountFile.readAgain = false;
    accountFile.keep = KeepOriginal::No;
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
    load.keptAside = dropsWhatWasNotTakenIn(rule);
    accountFile.keep = load.keptAside ? KeepOriginal::Copy : KeepOriginal::No;
    return load;
}

// What the file holds, with what memory gained or lost since start-up; at the
// limits of the range, as a loaded value is.
std::int32_t withChangeSinceStart(std::int32_t loaded, std::int32_t now, std::int32_t atLoad) {
    const std::int64_t sum = std::int64_t{loaded} + now - atLoad;
    return sum > INT32_MAX ? INT32_MAX
                           : (sum < INT32_MIN ? INT32_MIN : static_cast<std::int32_t>(sum));
}

} // namespace

AccountLoad loadAccount() {
    accountFile = AccountFile{};
    accountFile.balanceAtLoad = bankBalance;
    accountFile.creditAtLoad = creditAmount;
    return readSaveFile();
}

void accountTakenOver() {
    accountFile.takenOver = true;
}

AccountLoad readAccountAgain() {
    const std::int32_t balanceNow = bankBalance;
    const std::int32_t creditNow = creditAmount;
    // The week of this run's saving frames is newer than any the file holds.
    const std::int32_t dueDayNow = interestDueDay;
    bankBalance = accountFile.balanceAtLoad;
    creditAmount = accountFile.creditAtLoad;
    const AccountLoad load = readSaveFile();
    if (accountFile.takenOver) {
        bankBalance = balanceNow;
        creditAmount = creditNow;
    } else {
        bankBalance = withChangeSinceStart(bankBalance, balanceNow, accountFile.balanceAtLoad);
        creditAmount = withChangeSinceStart(creditAmount, creditNow, accountFile.creditAtLoad);
    }
    interestDueDay = dueDayNow;
    return load;
}
