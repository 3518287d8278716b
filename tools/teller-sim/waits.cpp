// The waits that look at what the game shows rather than at its frame count: the
// next save of Banking.dat and a HUD text.

#include "actions.h"
#include "observe.h"

#include "sim/player.h"
#include "sim/sim.h"

#include <string>

namespace teller::acts {
namespace {

using scenario::Action;

// Plays frames until met() holds (at once if it does), at most a.bound of them;
// stops the run with `expected` and what seen() says if they do not bring it.
template <class Met, class Seen>
void waitFor(Run& run, const Action& a, const std::string& expected, Met met, Seen seen) {
    const auto holds = [](void* test) { return (*static_cast<Met*>(test))(); };
    const sim::Condition condition = sim::holdsCondition(holds, &met);
    if (sim::waitUntil(condition, a.bound, frameDriver(run)) == sim::Outcome::OutOfTime) {
        teller::stop(run, expected + " within " + std::to_string(a.bound) + " frames",
                     seen() + "; stopped at frame " + std::to_string(sim::world().frame));
    }
}

std::string hudAsChecked() {
    const std::string shown = shownHud();
    return shown.empty() ? "HUD: nothing" : "HUD: " + shown;
}

} // namespace

// A save that writes puts a new file in place (or writes the old one in place),
// so the file's identity or time changes even when its bytes do not; a save of
// the pair the file holds already only reads it.
void untilSaved(Run& run, const Action& a) {
    FileWatch watch{"Banking.dat", identityOf("Banking.dat")};
    waitFor(
        run, a, "a save of Banking.dat", [&] { return writtenSince(watch).has_value(); },
        [] { return std::string("no save"); });
}

void untilHud(Run& run, const Action& a) {
    const std::string wanted = a.none ? "HUD: nothing" : "HUD: " + a.texts[0];
    waitFor(
        run, a, wanted, [&] { return hudAsChecked() == wanted; }, [] { return hudAsChecked(); });
}

} // namespace teller::acts
