/*
 * Turns the tokens of one scenario line into typed values: numbers, money, prompts, counters,
 * places, file names, HUD texts, dates and times. The readers share one LineParser: they look at
 * the next token with peek() or word(), move `next` past what they accept, and report trouble
 * through fail(), whose false they hand straight up to their caller. Larger readers are built from
 * smaller ones, as prompts() is from prompt() and place() from counterLetter(). An output may
 * already be partly written when a reader fails, so its value counts only after true.
 */
#include "line_parser.h"

#include "near_miss.h"
#include "prompt_keys.h"
#include "ui/hud.h"
#include "world/counters.h"

#include <charconv>
#include <cstdint>

namespace scenario {

bool LineParser::fail(int column, std::string message, std::string hint) {
    if (!error) {
        error = ParseError{line, column, std::move(message), std::move(hint)};
    }
    return false;
}

void LineParser::warn(int column, std::string message, std::string hint) {
    // Without a list to collect them warnings are dropped; unlike fail(), a warning never sets
    // `error`.
    if (warnings != nullptr) {
        warnings->push_back(ParseError{line, column, std::move(message), std::move(hint)});
    }
}

int LineParser::columnHere() const {
    if (next < tokens.size()) {
        return tokens[next].column;
    }
    return tokens.empty() ? 1 : tokens.back().column + static_cast<int>(tokens.back().text.size());
}

// A mismatch takes nothing, so callers can try one word after another on the same token, as
// place() and oneOf() do.
bool LineParser::word(const char* expected) {
    if (!atEnd() && !tokens[next].quoted && sameIgnoringCase(tokens[next].text, expected)) {
        ++next;
        return true;
    }
    return false;
}

namespace {

// The whole text must be the number: from_chars stops at the first character it cannot use, so 12x
// leaves `rest` short of `end` and is refused. An empty text, a leading space and a plus sign are
// refused as well; a leading minus is accepted for signed types.
template <class T> bool wholeNumber(const std::string& text, T& value) {
    const char* end = text.data() + text.size();
    const auto [rest, problem] = std::from_chars(text.data(), end, value);
    return problem == std::errc{} && rest == end;
}

std::string rangeHint(std::int64_t low, std::int64_t high) {
    return "write a whole number from " + std::to_string(low) + " to " + std::to_string(high);
}

} // namespace

// `next` moves only when the number is within the range, so after a failure the parser still
// stands on the refused word. The range check comes after the conversion, so `value` may then hold
// a number outside the range.
bool integer(LineParser& p, std::int64_t& value, const char* what, std::int64_t low,
             std::int64_t high, const char* hint) {
    const Token* token = p.peek();
    const std::string wanted = hint != nullptr ? hint : rangeHint(low, high);
    if (token == nullptr) {
        return p.fail(p.columnHere(), std::string("missing ") + what, wanted);
    }
    if (token->quoted || !wholeNumber(token->text, value)) {
        // from_chars also refuses what does not fit 64 bits.
        const bool digits = !token->quoted && !token->text.empty() &&
                            token->text.find_first_not_of("-0123456789") == std::string::npos;
        // Twenty nines are all digits but do not fit 64 bits, so they are reported as out of
        // range, whereas 12x is a bad number.
        return p.fail(
            token->column,
            (digits ? std::string(what) + " out of range: " : std::string("bad number ")) + "\"" +
                token->text + "\"",
            wanted);
    }
    if (value < low || value > high) {
        return p.fail(token->column, std::string(what) + " out of range: " + token->text, wanted);
    }
    ++p.next;
    return true;
}

namespace {

// Expects the leading $ to be there, as money() has checked, and removes it unseen. The sign is
// taken off before the split, so that it applies to dollars and cents alike: $-5.25 gives (500 +
// 25) * -1 = -525.
bool dollars(std::string text, std::int64_t& cents) {
    text.erase(0, 1);
    const bool negative = !text.empty() && text.front() == '-';
    if (negative) {
        text.erase(0, 1);
    }
    const auto dot = text.find('.');
    std::int64_t whole = 0;
    std::int64_t fraction = 0;
    const std::string centsPart = dot == std::string::npos ? "0" : text.substr(dot + 1);
    // Digits are required on both sides of a dot, so $.50 and $5. are refused. The tests for
    // negative parts catch a second minus, as in $--5 or $1.-5, which wholeNumber() alone would
    // let through.
    const bool ok = wholeNumber(text.substr(0, dot), whole) && centsPart.size() <= 2 &&
                    wholeNumber(centsPart, fraction) && whole >= 0 && fraction >= 0 &&
                    whole <= 100000000;
    // A single digit after the dot means tens of cents: $12.5 is 1200 + 5 * 10 = 1250, while
    // $12.05 is 1200 + 5 = 1205.
    const std::int64_t scale = centsPart.size() == 1 ? 10 : 1;
    cents = (whole * 100 + fraction * scale) * (negative ? -1 : 1);
    return ok;
}

} // namespace

bool money(LineParser& p, std::int64_t& cents) {
    const Token* token = p.peek();
    const char* hint = "write dollars as $12.50 or cents as 1250c";
    if (token == nullptr) {
        return p.fail(p.columnHere(), "missing amount", hint);
    }
    const std::string& text = token->text;
    bool ok = false;
    // The c ending is tested before the $ sign, so a mix such as $5c goes to wholeNumber() as $5
    // and is refused.
    if (!token->quoted && text.size() > 1 && text.back() == 'c') {
        ok = wholeNumber(text.substr(0, text.size() - 1), cents);
    } else if (!token->quoted && text.size() > 1 && text.front() == '$') {
        ok = dollars(text, cents);
    }
    // The amount is held in 64 bits here but must fit 32, so the largest one accepted is
    // 2147483647 cents, or $21474836.47.
    if (!ok || cents < INT32_MIN || cents > INT32_MAX) {
        return p.fail(token->column, "bad amount \"" + token->text + "\"", hint);
    }
    ++p.next;
    return true;
}

bool nothingMore(LineParser&, Action&) {
    return true; // what is left on the line is refused by the caller
}

bool amount(LineParser& p, Action& a) {
    return money(p, a.number);
}

// The tokenizer has already removed the quotes and decoded the escapes. An empty pair of quotes is
// accepted as an empty text; on failure `value` is left as it was.
bool text(LineParser& p, std::string& value, const char* what, const char* example) {
    const Token* token = p.peek();
    if (token == nullptr || !token->quoted) {
        return p.fail(token ? token->column : p.columnHere(),
                      std::string("expected ") + what + " in double quotes", example);
    }
    value = token->text;
    ++p.next;
    return true;
}

namespace {

const char* const promptHint =
    "name a prompt by its key, for example Deposits, or by its text in double quotes";

std::vector<std::string> promptKeyNames() {
    std::vector<std::string> names;
    for (const PromptSpec& spec : promptSpecs) {
        names.emplace_back(spec.key);
    }
    return names;
}

// An unquoted word names a prompt by its key in the plug-in's table.
bool promptByKey(LineParser& p, PromptKey& key) {
    // There is no null check here: prompt() comes this way only when a token is left.
    const Token& token = *p.peek();
    if (const auto named = promptKeyNamed(token.text)) {
        key = *named;
        ++p.next;
        return true;
    }
    return p.fail(token.column, "unknown prompt \"" + token.text + "\"",
                  didYouMean(token.text, promptKeyNames()) + "name a prompt by its key (" +
                      promptKeyList() + ") or write its text in double quotes");
}

// A quoted text names the prompt whose text it is, exactly as the player reads it.
bool promptByText(LineParser& p, PromptKey& key) {
    // Kept before text() moves on, so that an unknown prompt is reported where its text starts and
    // not at the word after it.
    const int column = p.columnHere();
    std::string value;
    // The result can be ignored because prompt() has already seen that the next token is quoted.
    text(p, value, "a prompt", promptHint);
    // The row number is cast straight to the key, so the texts must stand in the order of the
    // PromptKey values.
    for (int row = 0; row < promptCount; ++row) {
        if (promptTexts()[static_cast<std::size_t>(row)] == value) {
            key = static_cast<PromptKey>(row);
            return true;
        }
    }
    return p.fail(column, "unknown prompt text \"" + value + "\"",
                  didYouMean(value, promptTexts(), true) +
                      "a quoted text is written exactly as the game shows it, for example \"" +
                      ::promptText(PromptKey::CashOut10) +
                      "\"; or name the prompt by its key, for example CashOut10");
}

} // namespace

bool prompt(LineParser& p, PromptKey& key) {
    if (p.atEnd()) {
        return p.fail(p.columnHere(), "missing prompt", promptHint);
    }
    return p.peek()->quoted ? promptByText(p, key) : promptByKey(p, key);
}

// Adds to `keys` without clearing it, and prompts read before a bad one stay in it. An empty rest
// of the line is an error only with atLeastOne, and only if the vector is still empty.
bool prompts(LineParser& p, std::vector<PromptKey>& keys, bool atLeastOne) {
    while (!p.atEnd()) {
        PromptKey key{};
        if (!prompt(p, key)) {
            return false;
        }
        keys.push_back(key);
    }
    if (atLeastOne && keys.empty()) {
        return p.fail(p.columnHere(), "missing prompt", promptHint);
    }
    return true;
}

static_assert(counterCount >= 1 && counterCount <= 26,
              "each counter is named by one letter, A to Z");

namespace {

// Tests the shape only, not whether the table has such a row. That lets place() hand any single
// capital to counterLetter(), which then says that there is no such counter instead of calling it
// a bad place.
bool isCounterWord(const Token* token) {
    return token != nullptr && !token->quoted && token->text.size() == 1 && token->text[0] >= 'A' &&
           token->text[0] <= 'Z';
}

} // namespace

std::string counterHint() {
    // With five counters the last row is 4, and 'A' + 4 gives E.
    const std::string last(1, counterLetterOf(counterCount - 1));
    return counterCount == 1 ? "the only counter is A"
                             : "counters are A to " + last +
                                   ", one letter per row of the counter table, in its order";
}

bool counterLetter(LineParser& p, int& counter) {
    const Token* token = p.peek();
    if (!isCounterWord(token)) {
        const bool small = token != nullptr && !token->quoted && token->text.size() == 1 &&
                           token->text[0] >= 'a' && token->text[0] <= 'z';
        return p.fail(token ? token->column : p.columnHere(), "expected a counter",
                      (small ? "a counter's letter is a capital; " : "") + counterHint());
    }
    // C gives row 2, which exists only if the table has at least three counters.
    const int row = token->text[0] - 'A';
    if (row >= counterCount) {
        return p.fail(token->column, "no counter " + token->text, counterHint());
    }
    counter = row;
    ++p.next;
    return true;
}

// Returns false in every case, which lets oneOf() end with it once no choice has matched. A quoted
// token gets no spelling suggestion, since word() would not accept it however it was spelled.
bool noneOf(LineParser& p, const std::vector<std::string>& names) {
    std::string list;
    for (const std::string& name : names) {
        list += (list.empty() ? "" : ", ") + name;
    }
    const Token* token = p.peek();
    if (token == nullptr) {
        return p.fail(p.columnHere(), "missing word", "write one of: " + list);
    }
    return p.fail(token->column, "unexpected \"" + token->text + "\"",
                  (token->quoted ? "" : didYouMean(token->text, names)) + "write one of: " + list);
}

bool place(LineParser& p, Place& target) {
    if (p.word("away")) {
        target.kind = Place::Kind::Away;
        return true;
    }
    if (isCounterWord(p.peek())) {
        if (!counterLetter(p, target.counter)) {
            return false;
        }
        // Both words are optional. Any other word after the letter is left untaken, and the place
        // is then the counter itself.
        if (p.word("stand")) {
            target.kind = Place::Kind::StandSpot;
        } else if (p.word("door")) {
            target.kind = Place::Kind::Door;
        } else {
            target.kind = Place::Kind::Counter;
        }
        return true;
    }
    const char* hint =
        "write a counter's letter (optionally \"stand\" or \"door\"), away, or x y z";
    // Coordinates are taken one at a time and all three are required. `kind` becomes Point only
    // after the last one, though a failure at y leaves x already stored.
    for (float* coordinate : {&target.point.x, &target.point.y, &target.point.z}) {
        const Token* number = p.peek();
        if (number == nullptr) {
            return p.fail(p.columnHere(), "missing place", hint);
        }
        const char* end = number->text.data() + number->text.size();
        const auto [rest, problem] = std::from_chars(number->text.data(), end, *coordinate);
        if (number->quoted || problem != std::errc{} || rest != end) {
            return p.fail(number->column, "bad place \"" + number->text + "\"", hint);
        }
        ++p.next;
    }
    target.kind = Place::Kind::Point;
    return true;
}

bool fileName(LineParser& p, GameFile& file) {
    // The words come from fileNameOf(), so the name written in a scenario and the name of the file
    // cannot drift apart. The folder is not among the choices.
    const Named<GameFile> files[] = {{fileNameOf(GameFile::BanksIni), GameFile::BanksIni},
                                     {fileNameOf(GameFile::BankingDat), GameFile::BankingDat}};
    return oneOf(p, file, files);
}

const char* fileNameOf(GameFile file) {
    switch (file) {
    case GameFile::BanksIni:
        return "Banks.ini";
    case GameFile::BankingDat:
        return "Banking.dat";
    case GameFile::Folder:
        break;
    }
    return "folder";
}

bool hudText(LineParser& p, Action& a) {
    // Only the bare word counts here: "none" in quotes is an ordinary HUD text to compare with.
    if (p.word("none")) {
        a.none = true;
        return true;
    }
    // The entry is added first and filled in place; if no quoted text follows, it stays behind
    // empty while the line fails.
    a.texts.emplace_back();
    if (!text(p, a.texts.back(), "the HUD text", "for example: expect hud \"$50\"")) {
        return false;
    }
    // The warning line below the balance, as the plug-in words it.
    if (p.word("warning")) {
        a.texts.back() += std::string(" / ") + saveWarningText;
    }
    return true;
}

} // namespace scenario

namespace scenario {
namespace {

// Numbers split by one separator ("1899-05-14", "06:00"), each within its range.
template <std::size_t N>
bool splitNumbers(const std::string& text, char separator, std::int32_t (&values)[N],
                  const std::int64_t (&lows)[N], const std::int64_t (&highs)[N]) {
    // For 1899-05-14 the fields start at 0, 5 and 8. The last one takes the whole rest, so a
    // surplus part as in 06:00:30 leaves 00:30 for wholeNumber(), which refuses it. Two separators
    // in a row give an empty field, refused too.
    std::size_t at = 0;
    for (std::size_t i = 0; i < N; ++i) {
        const std::size_t end = i + 1 < N ? text.find(separator, at) : text.size();
        std::int64_t value = 0;
        if (end == std::string::npos || !wholeNumber(text.substr(at, end - at), value) ||
            value < lows[i] || value > highs[i]) {
            return false;
        }
        values[i] = static_cast<std::int32_t>(value);
        at = end + 1;
    }
    return true;
}

} // namespace

namespace {

// The caller must have checked that `token` is not null. The clock is changed only after both
// numbers pass, so 24:00 leaves it as it was.
bool timeOfDay(LineParser& p, const Token* token, ClockReading& clock) {
    std::int32_t time[2] = {};
    if (token->quoted || !splitNumbers(token->text, ':', time, {0, 0}, {23, 59})) {
        return p.fail(token->column, "expected a time of day",
                      "write the time as hours:minutes, for example 06:00");
    }
    ++p.next;
    clock.withTime = true;
    clock.hour = time[0];
    clock.minute = time[1];
    return true;
}

} // namespace

bool clockReading(LineParser& p, ClockReading& clock, bool withTime) {
    const Token* token = p.peek();
    // A colon marks a time standing alone, and it is looked for first so that a mistyped time gets
    // the hint about times and not the one about dates.
    if (withTime && token != nullptr && token->text.find(':') != std::string::npos) {
        clock.withDate = false;
        return timeOfDay(p, token, clock);
    }
    std::int32_t date[3] = {};
    if (token == nullptr || token->quoted ||
        !splitNumbers(token->text, '-', date, {1, 1, 1}, {9999, 12, 31})) {
        return p.fail(token == nullptr ? p.columnHere() : token->column, "expected a date",
                      "write the date as year-month-day, for example 1899-05-14");
    }
    ++p.next;
    clock.year = date[0];
    clock.month = date[1];
    clock.day = date[2];
    token = p.peek();
    // With withTime, a word after the date has to be a time, and anything else fails the line.
    // Without it, the word is left for the caller.
    if (!withTime || token == nullptr) {
        return true;
    }
    return timeOfDay(p, token, clock);
}

} // namespace scenario
