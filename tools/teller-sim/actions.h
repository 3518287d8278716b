/*
 * Declares the functions that carry out scenario steps, all with one signature so that a table can
 * hold pointers to them. Each takes the run it acts on and the parsed step whose fields hold the
 * operands. The two namespaces keep a step that changes something apart from a check of the same
 * name: acts::cash and checks::cash are different functions.
 */
#pragma once
// The action of each verb and of each check of `expect`, as the tables name them.

#include "run_state.h"

namespace teller::acts {

void write(Run& run, const scenario::Action& a);
void remove(Run& run, const scenario::Action& a);
void protect(Run& run, const scenario::Action& a);
void ini(Run& run, const scenario::Action& a);
void start(Run& run, const scenario::Action& a);
void stop(Run& run, const scenario::Action& a);
void restart(Run& run, const scenario::Action& a);
void restartScript(Run& run, const scenario::Action& a);
void hour(Run& run, const scenario::Action& a);
void cash(Run& run, const scenario::Action& a);
void place(Run& run, const scenario::Action& a);
void walk(Run& run, const scenario::Action& a);
void target(Run& run, const scenario::Action& a);
void complete(Run& run, const scenario::Action& a);
void frames(Run& run, const scenario::Action& a);
void until(Run& run, const scenario::Action& a);
void untilSaved(Run& run, const scenario::Action& a); // waits.cpp
void untilHud(Run& run, const scenario::Action& a);   // waits.cpp
void die(Run& run, const scenario::Action& a);
void revive(Run& run, const scenario::Action& a);
void vanish(Run& run, const scenario::Action& a);
void speech(Run& run, const scenario::Action& a);
void expect(Run& run, const scenario::Action& a); // runs the check's own action

} // namespace teller::acts

namespace teller::checks {

// The checks below read fields that a parser has filled, such as texts for offered, number for
// cash and word for doors. A parser and its check must therefore agree on the fields, or the check
// compares an unset value.
void offered(Run& run, const scenario::Action& a);
void notOffered(Run& run, const scenario::Action& a);
void menu(Run& run, const scenario::Action& a);
void hud(Run& run, const scenario::Action& a);
void cash(Run& run, const scenario::Action& a);
void balance(Run& run, const scenario::Action& a);
void file(Run& run, const scenario::Action& a);
void doors(Run& run, const scenario::Action& a);
void blips(Run& run, const scenario::Action& a);
void said(Run& run, const scenario::Action& a);
void task(Run& run, const scenario::Action& a);
void frame(Run& run, const scenario::Action& a);

} // namespace teller::checks
