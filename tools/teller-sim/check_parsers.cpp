// The words after `expect` and the check's name.

#include "verb_parsers.h"

#include "ui/hud.h"
#include "world/counters.h"

#include <cstdint>

namespace scenario::parsers {

bool offeredTexts(LineParser& p, Action& a) {
    return promptTexts(p, a.texts, true);
}

// An empty list is a meaningful expectation here: the menu check reads it as nothing offered. That
// is why the flag differs from the one offeredTexts passes.
bool menuTexts(LineParser& p, Action& a) {
    return promptTexts(p, a.texts, false);
}

bool hud(LineParser& p, Action& a) {
    // With none, texts stays empty, so the check has to look at a.none before it touches texts[0].
    if (p.word("none")) {
        a.none = true;
        return true;
    }
    a.texts.emplace_back();
    if (!text(p, a.texts.back(), "the HUD text", "for example: expect hud \"$50\"")) {
        return false;
    }
    // The warning line below the balance, as the plug-in words it.
    if (p.word("warning")) {
        // The warning joins the same string after " / ", so the check still compares one text:
        // "$50" with the word warning becomes "$50 / " followed by the warning line.
        a.texts.back() += std::string(" / ") + saveWarningText;
    }
    return true;
}

bool amount(LineParser& p, Action& a) {
    return money(p, a.number);
}

bool file(LineParser& p, Action& a) {
    if (p.word("none")) {
        a.none = true;
        return true;
    }
    a.texts.emplace_back();
    return text(p, a.texts.back(), "the file's bytes", "for example: expect file \"5000 0\"");
}

bool doors(LineParser& p, Action& a) {
    return oneOf(p, a.word, {"locked", "unlocked", "untouched"});
}

bool blips(LineParser& p, Action& a) {
    // The word all is tried before the number, since integer reports an error on a word.
    if (p.word("all")) {
        a.number = counterCount; // one per counter of the table
    } else if (!integer(p, a.number, "the number of blips", 0, 1000000,
                        "write a whole number of blips, or all (one per counter)")) {
        return false;
    }
    // Without a mark a.word stays empty, and the check then compares the count alone.
    if (p.word("daytime-only")) {
        a.word = "daytime-only";
    } else if (p.word("not")) {
        if (!p.word("daytime-only")) {
            return p.fail(p.columnHere(), "expected \"daytime-only\" after \"not\"",
                          "write: expect blips all not daytime-only");
        }
        a.word = "not daytime-only";
    }
    return true;
}

bool said(LineParser& p, Action& a) {
    a.texts.emplace_back();
    // The text is read first and the count must follow it. A count of 0 is allowed and expects
    // that the line was not said.
    return text(p, a.texts.back(), "the spoken line",
                "for example: expect said \"PLAYER_SHOP_THANKS_NEUTRAL\" 1") &&
           integer(p, a.number, "how often it was said", 0, INT32_MAX);
}

bool task(LineParser& p, Action& a) {
    return oneOf(p, a.word, {"none", "walking", "scenario"});
}

bool frame(LineParser& p, Action& a) {
    return integer(p, a.number, "the frame", 0, INT64_MAX / 2);
}

} // namespace scenario::parsers
