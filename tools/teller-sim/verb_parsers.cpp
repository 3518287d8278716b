/*
 * Reads the words after a verb into the fields of an Action, taking tokens from the LineParser
 * from left to right. A parser returns false when a word does not fit, and the && and || chains
 * stop at that point, so later fields stay unread. The three wait parsers end in the same optional
 * frame limit, and expect finds a row of the check table and hands the rest of the line to that
 * row's parser.
 */
#include "verb_parsers.h"

#include "host/settings.h"
#include "verb_table.h"

#include <cstdint>

namespace scenario::parsers {

bool write(LineParser& p, Action& a) {
    // The empty string is added first because text() fills it in place through back().
    a.texts.emplace_back();
    return fileName(p, a.file) && text(p, a.texts.back(), "the file's contents",
                                       "for example: write Banking.dat \"5000 0\"");
}

bool remove(LineParser& p, Action& a) {
    return fileName(p, a.file);
}

bool protect(LineParser& p, Action& a) {
    if (!oneOf(p, a.file, {"Banking.dat", "folder"})) {
        return false;
    }
    return oneOf(p, a.word, {"read-only", "writable"});
}

namespace {

// Decides only whether ini warns; an unknown key is still accepted.
bool knownSetting(const std::string& key) {
    return key == settingLoseMoneyOnDeath || key == settingPercentLostOnDeath;
}

} // namespace

bool ini(LineParser& p, Action& a) {
    while (!p.atEnd()) {
        // A reference into the token list, used until p.next moves on at the end of the pass.
        const Token& token = *p.peek();
        const auto equals = token.text.find('=');
        // The key must be at least one character, so =5 is refused while KEY= passes with an empty
        // value. Brackets and line breaks are refused anywhere in the token, since they could be
        // read as a section header or a second line in the settings file.
        if (token.quoted || equals == std::string::npos || equals == 0 ||
            token.text.find_first_of("[]\n") != std::string::npos) {
            return p.fail(token.column, "bad setting \"" + token.text + "\"",
                          "write KEY=VALUE, for example LOSE_MONEY_ON_DEATH=0");
        }
        if (!knownSetting(token.text.substr(0, equals))) {
            p.warn(token.column,
                   "the plug-in reads no key \"" + token.text.substr(0, equals) + "\"",
                   std::string("it reads ") + settingLoseMoneyOnDeath + " and " +
                       settingPercentLostOnDeath + "; the file is written as asked");
        }
        a.texts.push_back(token.text);
        ++p.next;
    }
    // The loop does not run on an empty line, so the lack of any setting is caught here.
    if (a.texts.empty()) {
        return p.fail(p.columnHere(), "missing setting", "for example: ini LOSE_MONEY_ON_DEATH=0");
    }
    return true;
}

// Takes no words and looks at none; words left on the line are for the caller to deal with.
bool nothing(LineParser&, Action&) {
    return true;
}

bool restart(LineParser& p, Action& a) {
    // The second word is optional: a bare restart leaves a.verb as the caller set it.
    if (p.word("script")) {
        a.verb = Verb::RestartScript;
    }
    return true;
}

bool hour(LineParser& p, Action& a) {
    // The game's clock runs 0 to 23; the plug-in takes any other hour as closed,
    // so every 32-bit answer the native could give is allowed.
    return integer(p, a.number, "the hour", INT32_MIN, INT32_MAX,
                   "write the clock's hour, 0 to 23 (any 32-bit number is allowed: the plug-in "
                   "treats hours outside 6 to 23 as closed)");
}

bool cash(LineParser& p, Action& a) {
    return money(p, a.number);
}

bool place(LineParser& p, Action& a) {
    return scenario::place(p, a.place);
}

bool walk(LineParser& p, Action& a) {
    if (!p.word("to")) {
        return p.fail(p.columnHere(), "expected \"to\"", "write: walk to A");
    }
    return scenario::place(p, a.place);
}

bool target(LineParser& p, Action& a) {
    if (!oneOf(p, a.word, {"clerk", "ped", "object", "none"})) {
        return false;
    }
    // Only clerk is followed by a counter letter; for the other kinds a.counter is left untouched.
    return a.word != "clerk" || counterLetter(p, a.counter);
}

bool complete(LineParser& p, Action& a) {
    return promptTexts(p, a.texts, true);
}

bool frames(LineParser& p, Action& a) {
    // Set before parsing, so the verb on its own means one frame. An explicit 0 is accepted.
    a.number = 1;
    return p.atEnd() || integer(p, a.number, "the number of frames", 0, 10000000);
}

namespace {

// "max N" after a wait: the most frames it may take, 1000 if not given.
bool bound(LineParser& p, Action& a) {
    a.bound = 1000;
    // Without the word max the default stands and the parse succeeds; once max is there, a number
    // from 1 to 10000000 must follow.
    return !p.word("max") || integer(p, a.bound, "the most frames to wait", 1, 10000000);
}

} // namespace

bool until(LineParser& p, Action& a) {
    // A successful word() moves past the token, so at most one of the three is taken. The hint
    // also names saved and hud, whose words are read by untilSaved and untilHud.
    if (!p.word("arrived") && !p.word("offered") && !p.word("frame")) {
        const Token* token = p.peek();
        return p.fail(token ? token->column : p.columnHere(),
                      token ? "unexpected \"" + token->text + "\"" : "missing condition",
                      "write one of: arrived, offered, frame, saved, hud");
    }
    // The condition word was just taken, so it sits one before p.next.
    const std::string& kind = p.tokens[p.next - 1].text;
    a.condition = kind == "arrived"   ? Condition::Arrived
                  : kind == "offered" ? Condition::Offered
                                      : Condition::Frame;
    if (a.condition == Condition::Offered) {
        a.texts.emplace_back();
        if (!promptText(p, a.texts.back())) {
            return false;
        }
    } else if (a.condition == Condition::Frame &&
               !integer(p, a.number, "the frame", 0, INT64_MAX / 2)) {
        return false;
    }
    return bound(p, a);
}

bool untilSaved(LineParser& p, Action& a) {
    return bound(p, a);
}

bool untilHud(LineParser& p, Action& a) {
    // The order matters: the words of the hud check come first on the line, then the optional
    // limit.
    return hud(p, a) && bound(p, a);
}

bool vanish(LineParser& p, Action& a) {
    if (!p.word("blip")) {
        return p.fail(p.columnHere(), "expected \"blip\"", "write: vanish blip A");
    }
    return counterLetter(p, a.counter);
}

bool speech(LineParser& p, Action& a) {
    return oneOf(p, a.word, {"allowed", "busy"});
}

bool expect(LineParser& p, Action& a) {
    // The first row whose words match wins, so a name that begins another must come after the
    // longer one in the table.
    for (const CheckRow& row : checkTable()) {
        if (matchWords(p, row.name)) {
            a.check = row.check;
            return row.parse(p, a);
        }
    }
    const Token* token = p.peek();
    return p.fail(token ? token->column : p.columnHere(),
                  token ? "unexpected \"" + token->text + "\"" : "missing check",
                  "write one of: " + checkNames());
}

} // namespace scenario::parsers
