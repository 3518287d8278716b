// What each verb does in the simulated game.

#include "actions.h"

#include "folder_lock.h"

#include "sim/bank_counters.h"
#include "sim/player.h"
#include "sim/sim.h"
#include "sim/world_sites.h"
#include "verb_table.h"

#include <filesystem>
#include <fstream>

namespace teller::acts {
namespace {

namespace fs = std::filesystem;
using scenario::Action;

// A file the scenario cannot write fails its step: the run goes on with the
// file as it was, and the transcript says so rather than playing on unseen.
void writeGameFile(Run& run, const std::string& name, const std::string& bytes) {
    std::ofstream file(name, std::ios::binary | std::ios::trunc);
    file << bytes;
    // Closed before the test because buffered bytes may reach the disk only now. The one test
    // below thus covers a failed open, write or flush.
    file.close();
    if (!file) {
        fail(run, name + " written", "it cannot be written here");
    }
}

void cannotLoad(Run& run) {
    teller::stop(run, "the plug-in loads", "cannot load " + run.options.plugin);
}

// The texts are read only for Offered, which needs at least one, and the number only for Frame.
// Frame leaves the switch for the return at the end, so every path returns a condition.
sim::Condition conditionOf(const Action& a) {
    switch (a.condition) {
    case scenario::Condition::Arrived:
        return sim::arrivedCondition();
    case scenario::Condition::Offered:
        return sim::offeredCondition(a.texts[0]);
    case scenario::Condition::Frame:
        break;
    }
    return sim::frameCondition(static_cast<std::uint64_t>(a.number));
}

// Any word other than these three means no target, so a misspelt one is not reported here.
sim::TargetKind targetKindOf(const std::string& word) {
    return word == "clerk"    ? sim::TargetKind::Clerk
           : word == "ped"    ? sim::TargetKind::Ped
           : word == "object" ? sim::TargetKind::Object
                              : sim::TargetKind::None;
}

} // namespace

void write(Run& run, const Action& a) {
    writeGameFile(run, a.file, a.texts[0]);
}

// Removing a file that does not exist sets no error in fs::remove, so the step passes then too.
void remove(Run& run, const Action& a) {
    std::error_code error;
    fs::remove(a.file, error);
    if (error) {
        fail(run, a.file + " removed", error.message());
    }
}

void protect(Run& run, const Action& a) {
    const bool readOnly = a.word == "read-only";
    // The word folder stands for the game folder itself, so a file of that name cannot be
    // protected through this verb. A system that cannot enforce the ban gets a note among the
    // step's changes instead of a failure.
    if (a.file == "folder") {
        if (!forbidNewFiles(fs::current_path(), readOnly)) {
            run.step->changes.push_back(
                "folder: read-only, yet this system still lets new files be made in it (as "
                "root without an immutable flag): a folder that forbids new files is not "
                "modelled here");
        }
        return;
    }
    const auto writeBits =
        fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    std::error_code error;
    // Read-only takes the write bit from owner, group and others, but lifting it gives back only
    // the owner's: mode 664 becomes 444 and then 644.
    fs::permissions(a.file, readOnly ? writeBits : fs::perms::owner_write,
                    readOnly ? fs::perm_options::remove : fs::perm_options::add, error);
    if (error) {
        fail(run, a.file + " made " + a.word, error.message());
    }
}

// Replaces the whole file, so settings from an earlier step are gone unless repeated. The texts
// A=1 and B=2 give the [MISC] line followed by those two lines; the line ends stay CR LF because
// the file is written in binary.
void ini(Run& run, const Action& a) {
    std::string text = "[MISC]\r\n";
    for (const std::string& pair : a.texts) {
        text += pair + "\r\n";
    }
    writeGameFile(run, "Banks.ini", text);
}

void start(Run& run, const Action&) {
    // Loading twice fails the step and leaves the loaded plug-in alone. A load that does not
    // succeed goes to cannotLoad, as it does in restart.
    if (sim::pluginLoaded()) {
        return fail(run, "the plug-in not yet loaded", "it is loaded already");
    }
    if (!sim::loadPlugin(run.options.plugin)) {
        cannotLoad(run);
    }
}

void stop(Run&, const Action&) {
    sim::unloadPlugin();
}

// A new game process: the plug-in loads afresh with its process-wide state, the
// game keeps the player where and as they were, the files and the frame count.
void restart(Run& run, const Action&) {
    if (!sim::restartGame(run.options.plugin, sim::FrameCount::GoesOn)) {
        cannotLoad(run);
    }
}

void restartScript(Run& run, const Action&) {
    // Checked first, so that a scenario that forgot to start the plug-in is told so at this step.
    if (!sim::scriptRunning()) {
        return fail(run, "a running script to restart", "no script is running");
    }
    sim::restartScript();
}

void hour(Run&, const Action& a) {
    sim::setHour(static_cast<std::int32_t>(a.number));
}

void cash(Run&, const Action& a) {
    sim::setCash(a.number);
}

void place(Run&, const Action& a) {
    sim::placePlayer(a.place);
}

// Only --max-frames bounds a walk, as it bounds every frame played.
void walk(Run& run, const Action& a) {
    sim::walkTo(a.place, INT64_MAX, frameDriver(run));
}

void target(Run&, const Action& a) {
    sim::target(targetKindOf(a.word), a.counter);
}

// Two texts in one step are one frame's completions: if either is not offered,
// neither is completed and no frame is played.
void complete(Run& run, const Action& a) {
    for (const std::string& text : a.texts) {
        if (!sim::offered(text)) {
            fail(run, "\"" + text + "\" offered, to complete it", offeredList());
        }
    }
    sim::completeTogether(a.texts, frameDriver(run));
}

void frames(Run& run, const Action& a) {
    sim::playFrames(a.number, frameDriver(run));
}

void until(Run& run, const Action& a) {
    if (sim::waitUntil(conditionOf(a), a.bound, frameDriver(run)) == sim::Outcome::OutOfTime) {
        // The namespace is spelled out because a plain stop would find the verb above, which
        // unloads the plug-in. The bound counts frames waited, while the frame in the message is
        // the world's own count.
        teller::stop(run, "reached within " + std::to_string(a.bound) + " frames",
                     "not reached; stopped at frame " + std::to_string(sim::world().frame));
    }
}

void die(Run&, const Action&) {
    sim::setDead(true);
}

void revive(Run&, const Action&) {
    sim::setDead(false);
}

void vanish(Run& run, const Action& a) {
    // The counter's number is used directly as an index, so counters are numbered from 0 here and
    // the number must be in range.
    const Vec3& anchor = sim::bankCounters()[static_cast<std::size_t>(a.counter)].anchor;
    for (const sim::SimBlip* blip : sim::liveBlips(sim::world())) {
        // Blips are matched by place, within a small tolerance because the positions are
        // floating-point. The search ends at the first match, so one blip vanishes at most and the
        // list is not walked on after the world has changed.
        if (sim::gameDistance(blip->position, anchor) < 0.01f) {
            sim::vanishBlip(sim::world(), blip->handle);
            return;
        }
    }
    fail(run, "a blip on the map at that counter", "none");
}

// Only the word busy forbids speech; any other word allows it.
void speech(Run&, const Action& a) {
    sim::setSpeechAllowed(a.word != "busy");
}

void expect(Run& run, const Action& a) {
    // Set before the check runs, so the step counts as an expectation whatever the outcome. The
    // check itself is looked up in the table by its kind.
    run.step->expectation = true;
    scenario::checkRow(a.check).act(run, a);
}

} // namespace teller::acts
