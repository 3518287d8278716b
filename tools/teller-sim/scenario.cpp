/*
 * Turns scenario text into a list of actions, stopping at the first malformed line with its
 * position, a message and a hint. Each line is cut into tokens; the first names the verb, and
 * verbArguments hands the rest to small readers that take tokens from a shared LineParser and fill
 * in one Action. Except for word, which merely tests for a keyword, a reader that returns false
 * has already recorded an error, so callers can pass the false straight up. Readers move past a
 * token only once they accept it, which keeps error columns on the offending token.
 */
#include "scenario.h"

#include <charconv>
#include <sstream>
#include <string_view>

namespace scenario {
namespace {

// One word or quoted text of a line. The text has its quotes removed and its escapes resolved, so
// the quoted flag is all that tells "none" as a text from none as a keyword.
struct Token {
    std::string text;
    int column = 0; // 1-based
    bool quoted = false;
};

// The reading position in one line's tokens, together with the first error found there. A new one
// is made for every line, so neither carries over.
struct LineParser {
    int line;
    std::vector<Token> tokens;
    std::size_t next = 0;
    std::optional<ParseError> error;

    // Keeps the first error and ignores later ones, so a reader's precise complaint survives a
    // vaguer one from its caller. It returns false so that a reader can report and give up in one
    // statement.
    bool fail(int column, std::string message, std::string hint) {
        if (!error) {
            error = ParseError{line, column, std::move(message), std::move(hint)};
        }
        return false;
    }
    int columnHere() const {
        if (next < tokens.size()) {
            return tokens[next].column;
        }
        // With no token left, the error points just behind the last one: for a lone "walk" at
        // column 1 that is column 5.
        return tokens.empty() ? 1
                              : tokens.back().column + static_cast<int>(tokens.back().text.size());
    }
    bool atEnd() const { return next >= tokens.size(); }
    const Token* peek() const { return atEnd() ? nullptr : &tokens[next]; }
    // Tests for an optional or fixed keyword and steps past it only on a match. A miss records no
    // error, which lets callers try one alternative after another.
    bool word(const char* expected) {
        if (!atEnd() && !tokens[next].quoted && tokens[next].text == expected) {
            ++next;
            return true;
        }
        return false;
    }
};

// Splits a line into words and quoted texts; '#' outside quotes ends the line.
std::optional<ParseError> tokenize(const std::string& text, int line, std::vector<Token>& tokens) {
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        // The carriage return counts as a blank because getline leaves it at the end of lines in
        // files with Windows line endings.
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
        } else if (c == '#') {
            // Reached between tokens, and also right after a bare word, which stops at '#':
            // "frames 10#x" reads as "frames 10".
            break;
        } else if (c == '"') {
            Token token{"", static_cast<int>(i) + 1, true};
            ++i;
            bool closed = false;
            while (i < text.size()) {
                const char q = text[i++];
                if (q == '"') {
                    closed = true;
                    break;
                }
                // Besides \n, \r and \t, an escaped character stands for itself, which is how a
                // quote or a backslash gets into a text. A backslash that ends the line has
                // nothing to escape and is kept as it is.
                if (q == '\\' && i < text.size()) {
                    const char e = text[i++];
                    token.text += e == 'n' ? '\n' : e == 'r' ? '\r' : e == 't' ? '\t' : e;
                } else {
                    token.text += q;
                }
            }
            // The source is already split into lines, so a quoted text can never continue on the
            // next one; a line break inside it has to be written as \n.
            if (!closed) {
                return ParseError{line, token.column, "unclosed quote",
                                  "end the text with a \" on the same line"};
            }
            // Pushed even when empty, so "" is a real argument, for example to write an empty
            // file.
            tokens.push_back(std::move(token));
        } else {
            Token token{"", static_cast<int>(i) + 1, false};
            // A bare word does not end at a double quote, so a quote in its middle is an ordinary
            // character; only one at the start of a token opens a quoted text.
            while (i < text.size() && text[i] != ' ' && text[i] != '\t' && text[i] != '\r' &&
                   text[i] != '#') {
                token.text += text[i++];
            }
            tokens.push_back(std::move(token));
        }
    }
    return std::nullopt;
}

// Succeeds only if the entire text is a number that fits T. Empty text, a leading plus sign or
// blank, trailing characters and values out of range are all refused, and value then keeps what it
// held.
template <class T> bool wholeNumber(const std::string& text, T& value) {
    const char* end = text.data() + text.size();
    const auto [rest, problem] = std::from_chars(text.data(), end, value);
    return problem == std::errc{} && rest == end;
}

// Reads a required whole number, negative ones included; callers that need a narrower range check
// it themselves. The words in what complete both error messages.
bool integer(LineParser& p, std::int64_t& value, const char* what) {
    const Token* token = p.peek();
    if (token == nullptr) {
        return p.fail(p.columnHere(), std::string("missing ") + what, "write a whole number");
    }
    if (token->quoted || !wholeNumber(token->text, value)) {
        return p.fail(token->column, "bad number \"" + token->text + "\"",
                      std::string("write ") + what + " as a whole number, for example 60");
    }
    ++p.next;
    return true;
}

// "$12.50" or "$12" in dollars, "1250c" in cents.
bool money(LineParser& p, std::int64_t& cents) {
    const Token* token = p.peek();
    const char* hint = "write dollars as $12.50 or cents as 1250c";
    if (token == nullptr) {
        return p.fail(p.columnHere(), "missing amount", hint);
    }
    std::string text = token->text;
    bool ok = false;
    // The cents form may carry a minus sign: "-325c" gives -325.
    if (!token->quoted && text.size() > 1 && text.back() == 'c') {
        ok = wholeNumber(text.substr(0, text.size() - 1), cents);
    } else if (!token->quoted && text.size() > 1 && text.front() == '$') {
        text.erase(0, 1);
        // The sign is taken off first and applied at the end, because "-0" would parse as plain 0
        // and "$-0.50" would lose its minus. It belongs after the dollar sign; "-$3" matches
        // neither form.
        const bool negative = !text.empty() && text.front() == '-';
        if (negative) {
            text.erase(0, 1);
        }
        const auto dot = text.find('.');
        std::int64_t dollars = 0;
        std::int64_t fraction = 0;
        const std::string centsPart = dot == std::string::npos ? "0" : text.substr(dot + 1);
        // Both parts must be present and at most two decimals are allowed, so "$12.", "$.50" and
        // "$1.005" are refused. The checks for negative parts catch a second minus sign, as in
        // "$--5" or "$1.-5".
        ok = wholeNumber(text.substr(0, dot), dollars) && centsPart.size() <= 2 &&
             wholeNumber(centsPart, fraction) && dollars >= 0 && fraction >= 0 &&
             dollars <= 100000000;
        // A single decimal means tenths: "$12.5" gives 12 * 100 + 5 * 10 = 1250, the same as
        // "$12.50", whose 50 is taken as it is.
        const std::int64_t scale = centsPart.size() == 1 ? 10 : 1;
        cents = (dollars * 100 + fraction * scale) * (negative ? -1 : 1);
    }
    // The amount must also fit a signed 32-bit number of cents, so the largest accepted is
    // $21474836.47.
    if (!ok || cents < INT32_MIN || cents > INT32_MAX) {
        return p.fail(token->column, "bad amount \"" + token->text + "\"", hint);
    }
    ++p.next;
    return true;
}

// Reads a required text in double quotes. A bare word is refused even if it would read the same,
// while an empty quoted text is accepted.
bool text(LineParser& p, std::string& value, const char* what,
          const char* example = "for example \"Deposits\"") {
    const Token* token = p.peek();
    if (token == nullptr || !token->quoted) {
        return p.fail(token ? token->column : p.columnHere(),
                      std::string("expected ") + what + " in double quotes", example);
    }
    value = token->text;
    ++p.next;
    return true;
}

bool promptText(LineParser& p, std::string& value) {
    // Noted before text() steps past the token, so that an unknown prompt is reported where it
    // starts and not behind it.
    const int column = p.columnHere();
    if (!text(p, value, "a prompt's text")) {
        return false;
    }
    for (const std::string& known : promptTexts()) {
        // The match is exact, including case: "$5000 Credit" is known but "$5000 credit" is not. A
        // misspelt prompt therefore fails while parsing instead of never being found during the
        // run.
        if (known == value) {
            return true;
        }
    }
    return p.fail(column, "unknown prompt text \"" + value + "\"",
                  "prompt texts are written exactly as the game shows them, for example "
                  "\"Cash-out $10\" or \"Banking\"");
}

// Accepts one bare capital letter and turns it into a row number from 0, so C gives 2. Lower-case
// letters are refused.
bool counterLetter(LineParser& p, int& counter) {
    const Token* token = p.peek();
    if (token != nullptr && !token->quoted && token->text.size() == 1 && token->text[0] >= 'A' &&
        token->text[0] <= 'D') {
        counter = token->text[0] - 'A';
        ++p.next;
        return true;
    }
    return p.fail(token ? token->column : p.columnHere(), "expected a counter",
                  "counters are A (Valentine), B (Blackwater), C (Rhodes) and D (Saint Denis)");
}

// Takes the first listed word that matches and stores it in value. The list of choices for the
// hint grows with each miss, so it is complete exactly when nothing matched.
bool oneOf(LineParser& p, std::string& value, std::initializer_list<const char*> words) {
    std::string list;
    for (const char* w : words) {
        if (p.word(w)) {
            value = w;
            return true;
        }
        list += list.empty() ? w : std::string(", ") + w;
    }
    const Token* token = p.peek();
    return p.fail(token ? token->column : p.columnHere(),
                  token ? "unexpected \"" + token->text + "\"" : "missing word",
                  "write one of: " + list);
}

// Tries "away", then a counter letter, then three coordinates. The kind is set to Point only once
// all three numbers have been read.
bool place(LineParser& p, Place& target) {
    if (p.word("away")) {
        target.kind = Place::Kind::Away;
        return true;
    }
    const Token* token = p.peek();
    // Tested here before calling counterLetter, because its failure would record an error although
    // the token may still be a coordinate. After this test the call cannot fail, so its result is
    // not looked at.
    if (token != nullptr && !token->quoted && token->text.size() == 1 && token->text[0] >= 'A' &&
        token->text[0] <= 'D') {
        counterLetter(p, target.counter);
        // "A" alone means the counter itself, and "A stand" its stand spot.
        target.kind = p.word("stand") ? Place::Kind::StandSpot : Place::Kind::Counter;
        return true;
    }
    float* coordinates[] = {&target.point.x, &target.point.y, &target.point.z};
    for (float* coordinate : coordinates) {
        const Token* number = p.peek();
        const char* hint = "write a counter (A to D, optionally \"stand\"), away, or x y z";
        if (number == nullptr) {
            return p.fail(p.columnHere(), "missing place", hint);
        }
        const char* end = number->text.data() + number->text.size();
        // The numbers go straight into the target's x, y and z in turn, so a failure at the second
        // leaves the first already written; the action is discarded in that case.
        const auto [rest, problem] = std::from_chars(number->text.data(), end, *coordinate);
        if (number->quoted || problem != std::errc{} || rest != end) {
            return p.fail(number->column, "bad place \"" + number->text + "\"", hint);
        }
        ++p.next;
    }
    target.kind = Place::Kind::Point;
    return true;
}

bool fileName(LineParser& p, std::string& name) {
    return oneOf(p, name, {"Banks.ini", "Banking.dat"});
}

// Takes every remaining token of the line as a prompt text, so nothing else can follow the list.
bool texts(LineParser& p, std::vector<std::string>& values, bool atLeastOne) {
    while (!p.atEnd()) {
        std::string value;
        if (!promptText(p, value)) {
            return false;
        }
        values.push_back(value);
    }
    if (atLeastOne && values.empty()) {
        return p.fail(p.columnHere(), "missing prompt text", "for example \"Deposits\"");
    }
    return true;
}

// Reads what follows "expect": the kind picks the check, and the check decides which fields of the
// action are filled.
bool expectation(LineParser& p, Action& a) {
    std::string kind;
    // Handled before the kinds because here "not" goes with "offered" alone; for blips it comes
    // after the number.
    if (p.word("not")) {
        if (!p.word("offered")) {
            return p.fail(p.columnHere(), "expected \"offered\" after \"not\"",
                          "write: expect not offered \"Credits\"");
        }
        a.check = Check::NotOffered;
        return texts(p, a.texts, true);
    }
    if (!oneOf(p, kind,
               {"offered", "menu", "hud", "cash", "balance", "file", "doors", "blips", "said",
                "task", "frame"})) {
        return false;
    }
    if (kind == "offered" || kind == "menu") {
        a.check = kind == "offered" ? Check::Offered : Check::Menu;
        // "offered" needs at least one text, while "menu" may stand alone and then leaves the list
        // empty.
        return texts(p, a.texts, kind == "offered");
    }
    if (kind == "hud" || kind == "file") {
        a.check = kind == "hud" ? Check::Hud : Check::File;
        // Only the bare word sets the flag. A quoted "none" falls through and is compared as an
        // ordinary text.
        if (p.word("none")) {
            a.none = true;
            return true;
        }
        // The entry is added first so that the reader can write directly into it.
        a.texts.emplace_back();
        return kind == "hud"
                   ? text(p, a.texts.back(), "the HUD text", "for example: expect hud \"$50\"")
                   : text(p, a.texts.back(), "the file's bytes",
                          "for example: expect file \"5000 0\"");
    }
    if (kind == "cash" || kind == "balance") {
        a.check = kind == "cash" ? Check::Cash : Check::Balance;
        return money(p, a.number);
    }
    if (kind == "doors") {
        a.check = Check::Doors;
        return oneOf(p, a.word, {"locked", "unlocked", "untouched"});
    }
    if (kind == "blips") {
        a.check = Check::Blips;
        if (!integer(p, a.number, "the number of blips")) {
            return false;
        }
        // The mark is optional and has three outcomes: "daytime-only", "not daytime-only", or an
        // empty word when the line asks only for the number.
        if (p.word("daytime-only")) {
            a.word = "daytime-only";
        } else if (p.word("not")) {
            if (!p.word("daytime-only")) {
                return p.fail(p.columnHere(), "expected \"daytime-only\" after \"not\"",
                              "write: expect blips 4 not daytime-only");
            }
            a.word = "not daytime-only";
        }
        return true;
    }
    if (kind == "said") {
        a.check = Check::Said;
        a.texts.emplace_back();
        // The text is read before the count, and both are required; a missing text is reported
        // without looking for the number.
        return text(p, a.texts.back(), "the spoken line",
                    "for example: expect said \"PLAYER_SHOP_THANKS_NEUTRAL\" 1") &&
               integer(p, a.number, "how often it was said");
    }
    if (kind == "task") {
        a.check = Check::Task;
        return oneOf(p, a.word, {"none", "walking", "scenario"});
    }
    // Only "frame" can be left here, since oneOf let through nothing but the listed kinds. A kind
    // added to that list needs its own branch above, or it would be read as a frame check.
    a.check = Check::Frame;
    return integer(p, a.number, "the frame");
}

// Reads what to wait for and then an optional limit, as in: until offered "Banking" max 600.
bool untilCondition(LineParser& p, Action& a) {
    std::string kind;
    if (!oneOf(p, kind, {"arrived", "offered", "frame"})) {
        return false;
    }
    if (kind == "arrived") {
        a.condition = Condition::Arrived;
    } else if (kind == "offered") {
        a.condition = Condition::Offered;
        a.texts.emplace_back();
        if (!promptText(p, a.texts.back())) {
            return false;
        }
    } else {
        a.condition = Condition::Frame;
        if (!integer(p, a.number, "the frame")) {
            return false;
        }
    }
    // The limit when no "max" is given, so a condition that is never met still has a bounded wait.
    a.bound = 1000;
    if (p.word("max")) {
        if (!integer(p, a.bound, "the most frames to wait") || a.bound < 1) {
            // If integer already failed, its own error stands and this one is dropped; this text
            // appears for a proper number below 1, such as "max 0".
            return p.fail(p.columnHere(), "the bound must be at least 1", "write: max 600");
        }
    }
    return true;
}

// Collects every remaining token as one setting, so "ini A=1 B=2" gives two entries in the order
// written.
bool iniPairs(LineParser& p, Action& a) {
    while (!p.atEnd()) {
        const Token& token = *p.peek();
        const auto equals = token.text.find('=');
        // The key must not be empty, but the value may be: "KEY=" passes, and so does a value with
        // further equals signs, since only the first is looked for. Square brackets are refused
        // because they mark section headers in an INI file.
        if (token.quoted || equals == std::string::npos || equals == 0 ||
            token.text.find_first_of("[]\n") != std::string::npos) {
            return p.fail(token.column, "bad setting \"" + token.text + "\"",
                          "write KEY=VALUE, for example LOSE_MONEY_ON_DEATH=0");
        }
        a.texts.push_back(token.text);
        ++p.next;
    }
    if (a.texts.empty()) {
        return p.fail(p.columnHere(), "missing setting", "for example: ini LOSE_MONEY_ON_DEATH=0");
    }
    return true;
}

// Both ends are allowed, 0 and 10000000. The column is passed in because the number has already
// been consumed by the time it is checked.
bool nonNegative(LineParser& p, std::int64_t value, int column, const char* what) {
    if (value < 0 || value > 10000000) {
        return p.fail(column, std::string(what) + " out of range", "write 0 to 10000000");
    }
    return true;
}

// Chooses the action's verb and reads exactly the arguments that verb takes. It does not look for
// surplus tokens; parse does that for all verbs in one place.
bool verbArguments(LineParser& p, Action& a, const std::string& verb) {
    // Noted while the first argument is still next, so that the range error of "frames" points at
    // the number.
    const int column = p.columnHere();
    if (verb == "write") {
        a.verb = Verb::Write;
        a.texts.emplace_back();
        return fileName(p, a.file) && text(p, a.texts.back(), "the file's contents",
                                           "for example: write Banking.dat \"5000 0\"");
    }
    if (verb == "remove") {
        a.verb = Verb::Remove;
        return fileName(p, a.file);
    }
    if (verb == "ini") {
        a.verb = Verb::Ini;
        return iniPairs(p, a);
    }
    if (verb == "start" || verb == "stop" || verb == "die" || verb == "revive") {
        a.verb = verb == "start"  ? Verb::Start
                 : verb == "stop" ? Verb::Stop
                 : verb == "die"  ? Verb::Die
                                  : Verb::Revive;
        return true;
    }
    if (verb == "restart") {
        // "restart" and "restart script" are two different verbs; the second word decides.
        a.verb = p.word("script") ? Verb::RestartScript : Verb::Restart;
        return true;
    }
    if (verb == "hour") {
        a.verb = Verb::Hour;
        return integer(p, a.number, "the hour");
    }
    if (verb == "cash") {
        a.verb = Verb::Cash;
        return money(p, a.number);
    }
    if (verb == "place") {
        a.verb = Verb::Place;
        return place(p, a.place);
    }
    if (verb == "walk") {
        a.verb = Verb::Walk;
        if (!p.word("to")) {
            return p.fail(p.columnHere(), "expected \"to\"", "write: walk to A");
        }
        return place(p, a.place);
    }
    if (verb == "target") {
        a.verb = Verb::Target;
        if (!oneOf(p, a.word, {"clerk", "ped", "object", "none"})) {
            return false;
        }
        // Only a clerk needs a counter letter after it. For the other targets a letter is left
        // unread, and parse reports it as unexpected.
        return a.word != "clerk" || counterLetter(p, a.counter);
    }
    if (verb == "complete") {
        a.verb = Verb::Complete;
        a.texts.emplace_back();
        return promptText(p, a.texts.back());
    }
    if (verb == "frames" || verb == "frame") {
        a.verb = Verb::Frames;
        // "frame" or "frames" without a number plays one frame, while an explicit 0 is accepted as
        // well.
        a.number = 1;
        return p.atEnd() || (integer(p, a.number, "the number of frames") &&
                             nonNegative(p, a.number, column, "the number of frames"));
    }
    if (verb == "until") {
        a.verb = Verb::Until;
        return untilCondition(p, a);
    }
    if (verb == "vanish") {
        a.verb = Verb::Vanish;
        if (!p.word("blip")) {
            return p.fail(p.columnHere(), "expected \"blip\"", "write: vanish blip A");
        }
        return counterLetter(p, a.counter);
    }
    if (verb == "speech") {
        a.verb = Verb::Speech;
        return oneOf(p, a.word, {"allowed", "busy"});
    }
    if (verb == "expect") {
        a.verb = Verb::Expect;
        return expectation(p, a);
    }
    // Uses the first token's column, because the reading position has already moved past the verb.
    return p.fail(p.tokens.front().column, "unknown verb \"" + verb + "\"",
                  "verbs: write, remove, ini, start, stop, restart, hour, cash, place, walk, "
                  "target, complete, frames, until, die, revive, vanish, speech, expect");
}

} // namespace

// The list is built on the first call and lives until the program ends, so the returned reference
// stays valid. Scenarios can name only the texts listed here, so a new or reworded prompt has to
// be entered with exactly its spelling.
const std::vector<std::string>& promptTexts() {
    static const std::vector<std::string> texts = {"Wait until morning",
                                                   "Banking",
                                                   "Investments",
                                                   "Credits",
                                                   "Deposits",
                                                   "Back",
                                                   "Cash-in all your money",
                                                   "Cash-out $10",
                                                   "Cash-out $50",
                                                   "Cash-out $200",
                                                   "Cash-out everything",
                                                   "Pay off your debt",
                                                   "Pay weekly rate",
                                                   "$300 credit",
                                                   "$1000 credit",
                                                   "$5000 Credit"};
    return texts;
}

Parsed parse(const std::string& source) {
    Parsed parsed;
    // Editors on Windows may start a file with a UTF-8 byte-order mark.
    const std::string_view bom = "\xEF\xBB\xBF";
    // With the mark left in, its three bytes would stick to the first word and make its verb
    // unknown. Columns on the first line count from behind it.
    std::istringstream lines(source.starts_with(bom) ? source.substr(bom.size()) : source);
    std::string lineText;
    for (int line = 1; std::getline(lines, lineText); ++line) {
        LineParser p{line, {}, 0, std::nullopt};
        if (auto error = tokenize(lineText, line, p.tokens)) {
            parsed.error = error;
            return parsed;
        }
        // Blank lines and lines with only a comment give no action but still count, so line
        // numbers match the file.
        if (p.tokens.empty()) {
            continue;
        }
        Action action;
        action.line = line;
        // Cuts trailing blanks and the carriage return but keeps indentation and any comment. The
        // line has at least one token here, so the search always finds a character.
        action.source = lineText.substr(0, lineText.find_last_not_of(" \t\r") + 1);
        const Token verb = p.tokens.front();
        p.next = 1;
        if (verb.quoted) {
            // Surplus tokens are looked for only after the arguments were read without error:
            // "start now" is refused at column 7, where "now" begins.
            p.fail(verb.column, "a line must start with a verb", "for example: frames 10");
        } else if (verbArguments(p, action, verb.text) && !p.atEnd()) {
            p.fail(p.peek()->column, "unexpected \"" + p.peek()->text + "\"",
                   "nothing more belongs on this line");
        }
        if (p.error) {
            // The actions of earlier lines stay in the result beside the error, so a caller must
            // check the error before playing them.
            parsed.error = p.error;
            return parsed;
        }
        parsed.actions.push_back(std::move(action));
    }
    return parsed;
}

} // namespace scenario
