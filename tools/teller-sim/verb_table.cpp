#include "verb_table.h"

#include "actions.h"
#include "verb_parsers.h"

namespace scenario {
namespace {

namespace p = parsers;
namespace a = teller::acts;
namespace c = teller::checks;

const VerbRow verbs[] = {
    {Verb::Write, "write", nullptr, "write Banks.ini|Banking.dat \"text\"",
     "writes one of the two files the plug-in reads; texts take the escapes below", p::write,
     a::write},
    {Verb::Remove, "remove", nullptr, "remove Banks.ini|Banking.dat", "removes that file",
     p::remove, a::remove},
    {Verb::Protect, "protect", nullptr, "protect Banking.dat|folder read-only|writable",
     "makes `Banking.dat` read-only, or the game folder one where no new file can be made "
     "(its files can still be written), or either writable again",
     p::protect, a::protect},
    {Verb::Ini, "ini", nullptr, "ini KEY=VALUE ...",
     "writes `Banks.ini` with a `[MISC]` section holding these keys; a key the plug-in does not "
     "read is written all the same, with a warning",
     p::ini, a::ini},
    {Verb::Start, "start", nullptr, "start", "the game loads `Teller.asi`", p::nothing, a::start},
    {Verb::Stop, "stop", nullptr, "stop", "the game unloads `Teller.asi`", p::nothing, a::stop},
    {Verb::RestartScript, "restart script", nullptr, "restart script",
     "the hook starts the script again in the same process: the account stays in memory until "
     "the new run loads it, the prompts of the earlier run stay registered",
     p::nothing, a::restartScript},
    {Verb::Restart, "restart", nullptr, "restart",
     "the game starts anew and loads the plug-in afresh, process-wide state and all; it keeps "
     "the player's place, cash and hour, the files and the frame count, and forgets the rest",
     p::nothing, a::restart},
    {Verb::Hour, "hour", nullptr, "hour N",
     "sets the clock's hour: the banks open from 6 to 23 and close from 0 to 5; any other 32-bit "
     "number is what a broken clock would answer, and the plug-in takes it as closed",
     p::hour, a::hour},
    {Verb::Cash, "cash", nullptr, "cash $12.50|1250c", "sets the cash the player carries", p::cash,
     a::cash},
    {Verb::Place, "place", nullptr, "place A.. [stand]|away|X Y Z",
     "puts the player at a counter (within reach), at its stand spot, away from every counter, or "
     "at a point; counters are A, B, ... in the order of `counterSpots`, as many as it has",
     p::place, a::place},
    {Verb::Walk, "walk", nullptr, "walk to A.. [stand]|away|X Y Z",
     "the player walks there in a straight line at walking pace (0.05 a frame), playing a frame "
     "per step until they stand there",
     p::walk, a::walk},
    {Verb::Target, "target", nullptr, "target clerk A..|ped|object|none",
     "what the player targets: a counter's clerk, another character or an object beside them, "
     "or nothing",
     p::target, a::target},
    {Verb::Complete, "complete", nullptr, "complete PROMPT ...",
     "completes offered prompts as a player would, all in one frame, and plays the frame that "
     "reports them; if one is not offered, none is completed and no frame is played; a prompt "
     "is its key in `PromptKey` (`CashInAll`, in any case) or its text in double quotes",
     p::complete, a::complete},
    {Verb::Frames, "frames", "frame", "frames N", "plays N frames (`frame` plays one)", p::frames,
     a::frames},
    {Verb::UntilSaved, "until saved", nullptr, "until saved [max N]",
     "plays frames until the plug-in next writes `Banking.dat` (a save that fails writes "
     "nothing, and so does a save of the pair the file holds already), at most `max` frames "
     "(1000 if not given)",
     p::untilSaved, a::untilSaved},
    {Verb::UntilHud, "until hud", nullptr, "until hud \"$50\" [warning]|none [max N]",
     "plays frames until the HUD shows that, read as `expect hud` reads it, at most `max` "
     "frames (1000 if not given)",
     p::untilHud, a::untilHud},
    {Verb::Until, "until", nullptr, "until arrived|offered PROMPT|frame N [max N]",
     "plays frames until the player's walk has ended in the teller scenario at the stand spot, "
     "the prompt is offered, or the frame count reaches N (at once if it has), at most `max` "
     "frames (1000 if not given)",
     p::until, a::until},
    {Verb::Die, "die", nullptr, "die", "the player dies", p::nothing, a::die},
    {Verb::Revive, "revive", nullptr, "revive", "the player lives again", p::nothing, a::revive},
    {Verb::Vanish, "vanish", nullptr, "vanish blip A..",
     "the game removes that counter's blip on its own", p::vanish, a::vanish},
    {Verb::Speech, "speech", nullptr, "speech allowed|busy",
     "what `IS_INTERIOR_SCENE` answers, which gates the thanks line: 0 (allowed) or 1 (busy)",
     p::speech, a::speech},
    {Verb::Expect, "expect", nullptr, "expect CHECK", "checks what the player sees (below)",
     p::expect, a::expect},
};

const CheckRow checks[] = {
    {Check::Offered, "offered", "offered PROMPT ...", "each of these prompts is offered",
     p::offeredTexts, c::offered},
    {Check::NotOffered, "not offered", "not offered PROMPT ...", "none of these is offered",
     p::offeredTexts, c::notOffered},
    {Check::Menu, "menu", "menu [PROMPT ...]", "exactly these prompts are offered, no other",
     p::menuTexts, c::menu},
    {Check::Hud, "hud", "hud \"$50\" [warning]|none",
     "the HUD's balance text without its markup (a line below the balance follows after ` / `), "
     "or none; `warning` adds the plug-in's failed-save warning line (`saveWarningText`) below "
     "the balance",
     p::hud, c::hud},
    {Check::Cash, "cash", "cash $x", "the cash the player carries", p::amount, c::cash},
    {Check::Balance, "balance", "balance $x",
     "the balance in `Banking.dat` (a file that does not load cleanly fails, showing what it "
     "holds)",
     p::amount, c::balance},
    {Check::File, "file", "file \"bytes\"|none", "the bytes of `Banking.dat`, or no file", p::file,
     c::file},
    {Check::Doors, "doors", "doors locked|unlocked|untouched",
     "the bank doors, untouched until the plug-in first sets one", p::doors, c::doors},
    {Check::Blips, "blips", "blips N|all [daytime-only|not daytime-only]",
     "the live blips (`all`: one per counter of `counterSpots`), and whether all carry the "
     "daytime-only mark",
     p::blips, c::blips},
    {Check::Said, "said", "said \"line\" N",
     "the player has spoken that line N times since the game started (`restart` starts the count "
     "anew)",
     p::said, c::said},
    {Check::Task, "task", "task none|walking|scenario", "the player's task", p::task, c::task},
    {Check::Frame, "frame", "frame N", "the frame count", p::frame, c::frame},
};

} // namespace

std::span<const VerbRow> verbTable() {
    return verbs;
}

std::span<const CheckRow> checkTable() {
    return checks;
}

const VerbRow& verbRow(Verb verb) {
    for (const VerbRow& row : verbs) {
        if (row.verb == verb) {
            return row;
        }
    }
    return verbs[0];
}

const CheckRow& checkRow(Check check) {
    for (const CheckRow& row : checks) {
        if (row.check == check) {
            return row;
        }
    }
    return checks[0];
}

} // namespace scenario
