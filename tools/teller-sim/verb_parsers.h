#pragma once
// The parser of each verb and check: reads the words after it into the action.

#include "line_parser.h"

namespace scenario::parsers {

bool write(LineParser& p, Action& a);
bool remove(LineParser& p, Action& a);
bool protect(LineParser& p, Action& a);
bool ini(LineParser& p, Action& a);
bool nothing(LineParser& p, Action& a); // start, stop, die, revive
bool restart(LineParser& p, Action& a);
bool hour(LineParser& p, Action& a);
bool cash(LineParser& p, Action& a);
bool place(LineParser& p, Action& a);
bool walk(LineParser& p, Action& a);
bool target(LineParser& p, Action& a);
bool complete(LineParser& p, Action& a);
bool frames(LineParser& p, Action& a);
bool until(LineParser& p, Action& a);
bool untilSaved(LineParser& p, Action& a);
bool untilHud(LineParser& p, Action& a);
bool vanish(LineParser& p, Action& a);
bool speech(LineParser& p, Action& a);
bool expect(LineParser& p, Action& a); // looks the check up in the check table

// The checks' own words, after `expect` and the check's name.
bool offeredTexts(LineParser& p, Action& a);
bool menuTexts(LineParser& p, Action& a);
bool hud(LineParser& p, Action& a);
bool amount(LineParser& p, Action& a);
bool file(LineParser& p, Action& a);
bool doors(LineParser& p, Action& a);
bool blips(LineParser& p, Action& a);
bool said(LineParser& p, Action& a);
bool task(LineParser& p, Action& a);
bool frame(LineParser& p, Action& a);

} // namespace scenario::parsers
