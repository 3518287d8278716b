// The player's own actions: cash, where they stand or walk, what they target,
// the prompts they complete, death.

#include "prompt_keys.h"
#include "run_state.h"
#include "verb_table.h"

#include "sim/player.h"
#include "sim/sim.h"

#include <cstdint>

namespace scenario {
namespace {

using teller::fail;
using teller::Run;

void cash(Run&, const Action& a) {
    sim::setCash(a.number);
}

bool parsePlace(LineParser& p, Action& a) {
    return place(p, a.place);
}

void placePlayer(Run&, const Action& a) {
    sim::placePlayer(a.place);
}

bool parseWalk(LineParser& p, Action& a) {
    // The word is required and is taken here, so place() starts at the destination.
    if (!p.word("to")) {
        return p.fail(p.columnHere(), "expected \"to\"", "write: walk to A");
    }
    return place(p, a.place);
}

// Only --max-frames bounds a walk, as it bounds every frame played.
void walk(Run& run, const Action& a) {
    // INT64_MAX leaves the walk itself without a practical limit, and the frame driver plays the
    // frames through the run. NoControl is the one outcome reported as a failure here.
    if (sim::walkTo(a.place, INT64_MAX, teller::frameDriver(run)) == sim::Outcome::NoControl) {
        fail(run, "the player has control, to walk", "the player has no control");
    }
}

bool parseTarget(LineParser& p, Action& a) {
    // Pairs each word of the language with the simulator's kind, so the action holds a typed value
    // and target needs no string comparison.
    const Named<sim::TargetKind> kinds[] = {{"clerk", sim::TargetKind::Clerk},
                                            {"ped", sim::TargetKind::Ped},
                                            {"object", sim::TargetKind::Object},
                                            {"none", sim::TargetKind::None}};
    if (!oneOf(p, a.target, kinds)) {
        return false;
    }
    // Only a clerk belongs to a counter, so a letter is required after clerk and not looked for
    // after the other kinds.
    return a.target != sim::TargetKind::Clerk || counterLetter(p, a.counter);
}

void target(Run&, const Action& a) {
    // The counter is passed for every kind, but parseTarget has read it only for a clerk.
    sim::target(a.target, a.counter);
}

bool parseComplete(LineParser& p, Action& a) {
    return prompts(p, a.prompts, true);
}

// Two prompts in one step are one frame's completions: if either is not offered,
// neither is completed and no frame is played.
void complete(Run& run, const Action& a) {
    // Checked before the prompts are looked up, so a player without control gets this message and
    // not one about a prompt that is not offered.
    if (!sim::world().player.hasControl) {
        return fail(run, "the player has control, to complete a prompt",
                    "the player has no control");
    }
    std::vector<std::string> texts;
    for (const PromptKey key : a.prompts) {
        // The action holds prompt keys, while the simulator finds prompts by their shown text, so
        // each key is translated first.
        texts.emplace_back(shownText(key));
        if (!sim::offered(texts.back())) {
            fail(run, teller::quoted(texts.back()) + " offered, to complete it",
                 teller::offeredList());
        }
    }
    // The texts go over in a single call, since one call for each prompt would spread the
    // completions over several frames.
    sim::completeTogether(texts, teller::frameDriver(run));
}

// Sets only the dead state and plays no frame itself; the plug-in can notice it once a later step
// plays one. The same goes for revive.
void die(Run&, const Action&) {
    sim::setDead(true);
}

void revive(Run&, const Action&) {
    sim::setDead(false);
}

// Each row ties a verb's words to its parser and its action. The parser must fill the fields its
// action reads: parseWalk and parsePlace both fill a.place, for example. The verbs die and revive
// carry no data, so their actions ignore the Action.
const VerbRow verbs[] = {
    {"cash", nullptr, "cash $12.50|1250c", "sets the cash the player carries", amount, cash},
    {"place", nullptr, "place A.. [stand|door]|away|X Y Z",
     "puts the player at a counter (within reach), at its stand spot, at its bank's front door "
     "(out of the counter's reach, within the reach of \"Wait until morning\"), away from every "
     "counter, or at a point; counters are A, B, ... in the order of `counterSpots`, as many as "
     "it has",
     parsePlace, placePlayer},
    {"walk", nullptr, "walk to A.. [stand|door]|away|X Y Z",
     "the player walks there in a straight line at walking pace (0.05 a frame), playing a frame "
     "per step until they stand there; a player without control cannot walk",
     parseWalk, walk},
    {"target", nullptr, "target clerk A..|ped|object|none",
     "what the player targets: a counter's clerk, another character or an object beside them, "
     "or nothing",
     parseTarget, target},
    {"complete", nullptr, "complete PROMPT ...",
     "completes offered prompts as a player would, all in one frame, and plays the frame that "
     "reports them; if one is not offered, none is completed and no frame is played; a prompt "
     "is its key in `PromptKey` (`CashInAll`, in any case) or its text in double quotes",
     parseComplete, complete},
    {"die", nullptr, "die", "the player dies", nothingMore, die},
    {"revive", nullptr, "revive", "the player lives again", nothingMore, revive},
};

} // namespace

// Views the static array above, so verbTable can copy the rows from it at any time after start-up.
std::span<const VerbRow> playerVerbs() {
    return verbs;
}

} // namespace scenario
