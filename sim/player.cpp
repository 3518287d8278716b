// The player's actions and what the player sees, over the simulated world.

#include "sim/player.h"

#include "sim/bank_counters.h"
#include "sim/sim.h"

namespace sim {
namespace {

// Who "target ped" and "target object" pick: made beside the player on first use.
constexpr const char* townspersonModel = "A_M_M_RANCHER_01";
constexpr const char* objectModel = "P_CHAIR02X";
constexpr float besidePlayer = 1.5f; // metres along x

const BankCounter& counterAt(int counter) {
    // The counter is used as an index as it stands, so it must be a row of the table.
    return bankCounters()[static_cast<std::size_t>(counter)];
}

// The first character or object of this model in the world, or one added
// beside the player.
Entity entityBesidePlayer(const char* model, bool isPed) {
    const Hash hash = gameHash(model);
    // The list holds characters and objects alike, so isPed is compared as well as the model. One
    // found is returned wherever it stands: if the player has moved since it was made, it is no
    // longer beside them.
    for (const SimPed& ped : world().visit.peds) {
        if (ped.model == hash && ped.isPed == isPed) {
            return ped.handle;
        }
    }
    Vec3 spot = world().player.position;
    spot.x += besidePlayer;
    return addPed(hash, spot, isPed);
}

} // namespace

bool playFrame(const FrameDriver& driver) {
    // The driver's function takes the place of runFrame and is not called around it, so it has to
    // run the frame itself.
    return driver.playFrame != nullptr ? driver.playFrame(driver.context) : runFrame();
}

bool playFrames(std::int64_t count, const FrameDriver& driver) {
    // A count of 0 or less plays nothing and answers true.
    for (std::int64_t i = 0; i < count; ++i) {
        if (!playFrame(driver)) {
            return false;
        }
    }
    return true;
}

Place counterPlace(int counter) {
    return Place{Place::Kind::Counter, counter, Vec3{}};
}

Place standSpotPlace(int counter) {
    return Place{Place::Kind::StandSpot, counter, Vec3{}};
}

Place doorPlace(int counter) {
    return Place{Place::Kind::Door, counter, Vec3{}};
}

Place awayPlace() {
    return Place{};
}

Place pointPlace(const Vec3& point) {
    // The counter is only a filler here: positionOf reads just the field that the kind uses.
    return Place{Place::Kind::Point, 0, point};
}

Vec3 positionOf(const Place& place) {
    switch (place.kind) {
    case Place::Kind::Counter:
        return counterAt(place.counter).anchor;
    case Place::Kind::StandSpot:
        return counterAt(place.counter).standSpot;
    case Place::Kind::Door:
        return counterAt(place.counter).door;
    case Place::Kind::Point:
        return place.point;
    case Place::Kind::Away:
        break;
    }
    return Vec3{0.0f, 0.0f, 0.0f}; // far from every counter
}

void placePlayer(const Place& place) {
    // Takes effect without a frame and without asking for control, unlike walkTo.
    world().player.position = positionOf(place);
}

Outcome walkTo(const Place& place, std::int64_t maxFrames, const FrameDriver& driver) {
    if (!world().player.hasControl) {
        return Outcome::NoControl;
    }
    const Vec3 goal = positionOf(place);
    // The step is taken in the loop's test, so each round is a step and then a frame. With a goal
    // three steps away, two frames are played and the third step ends the walk.
    for (std::int64_t played = 0;
         !stepToward(world().player.position, goal, world().visit.walkStepPerFrame); ++played) {
        // Comes after the step, so a walk that runs out of time has moved the player once more
        // since the last frame. With maxFrames 1, that is two steps and one frame.
        if (played == maxFrames) {
            return Outcome::OutOfTime;
        }
        if (!playFrame(driver)) {
            return Outcome::Stopped;
        }
    }
    return Outcome::Done;
}

void target(TargetKind kind, int counter) {
    switch (kind) {
    case TargetKind::Clerk:
        return targetEntity(counterAt(counter).clerk);
    case TargetKind::Ped:
        return targetEntity(entityBesidePlayer(townspersonModel, true));
    case TargetKind::Object:
        return targetEntity(entityBesidePlayer(objectModel, false));
    case TargetKind::None:
        return stopTargeting();
    }
}

void targetClerk(int counter) {
    target(TargetKind::Clerk, counter);
}

void targetEntity(Entity entity) {
    world().visit.targeting = true;
    world().visit.target = entity;
}

void stopTargeting() {
    // The flag and the handle change together here and in targetEntity, so no old target is left
    // behind while nothing is targeted.
    world().visit.targeting = false;
    world().visit.target = 0;
}

// Characters and objects each from their own range, and a character's prompt group
// from the groups' range, the serials following the world's count of them.
Entity addPed(Hash model, const Vec3& position, bool isPed) {
    auto& peds = world().visit.peds;
    // The serial is the list's size on top of a base, so handles stay distinct only while entries
    // are never erased. With two entries in the list the next serial is 0x3102, whether they are
    // characters or objects.
    const std::int32_t serial = 0x3100 + static_cast<std::int32_t>(peds.size());
    const Entity handle = handleOf(isPed ? HandleKind::Character : HandleKind::Object, serial);
    // Serial 0x3102 gives the prompt group serial 0xA302. An object has no group, which is stored
    // as 0.
    const std::int32_t group = isPed ? handleOf(HandleKind::PromptGroup, 0x7200 + serial) : 0;
    peds.push_back({handle, model, position, group, isPed});
    return handle;
}

std::vector<OfferedPrompt> offeredPrompts() {
    std::vector<OfferedPrompt> seen;
    for (const SimPrompt& prompt : world().visit.prompts) {
        if (prompt.offeredAtYield) {
            // The strings are copied, so the list keeps what was offered even when later frames
            // change the prompts.
            seen.push_back({prompt.text, prompt.control, prompt.group});
        }
    }
    return seen;
}

std::vector<std::string> offeredTexts() {
    std::vector<std::string> texts;
    for (const OfferedPrompt& prompt : offeredPrompts()) {
        texts.push_back(prompt.text);
    }
    return texts;
}

// A restarted script registers its prompts anew; the earlier run's stay in the
// game under the same texts, so every prompt of the text is asked.
bool offered(const std::string& text) {
    for (const SimPrompt& prompt : world().visit.prompts) {
        if (prompt.text == text && prompt.offeredAtYield) {
            return true;
        }
    }
    return false;
}

Outcome complete(const std::string& text, const FrameDriver& driver) {
    // A list of one, so a single completion goes through the same checks and plays its one frame
    // in the same way.
    return completeTogether({text}, driver);
}

Outcome completeTogether(const std::vector<std::string>& texts, const FrameDriver& driver) {
    if (!world().player.hasControl) {
        return Outcome::NoControl;
    }
    // All texts are checked before the first is completed, so a refusal leaves no completion
    // pending for a later frame. An empty list passes and just plays a frame.
    for (const std::string& text : texts) {
        if (!offered(text)) {
            return Outcome::NotOffered;
        }
    }
    // The results need no look: control and each text's offer have just been checked, and no frame
    // has run in between. A text listed twice marks the same prompt twice, which completes it
    // once.
    for (const std::string& text : texts) {
        completePrompt(text);
    }
    // The game reports a completion in the frame after it.
    return playFrame(driver) ? Outcome::Done : Outcome::Stopped;
}

// The game does not ask which prompt a press was meant for: each prompt offered on
// the control sees it.
Outcome pressControl(const std::string& control, const FrameDriver& driver) {
    if (!world().player.hasControl) {
        return Outcome::NoControl;
    }
    bool any = false;
    for (SimPrompt& prompt : world().visit.prompts) {
        if (prompt.offeredAtYield && prompt.control == control) {
            // No break here, unlike in completePrompt: all prompts on the control are marked
            // first, and then one frame reports them together.
            prompt.pendingCompletion = true;
            any = true;
        }
    }
    if (!any) {
        return Outcome::NotOffered;
    }
    return playFrame(driver) ? Outcome::Done : Outcome::Stopped;
}

std::string controlOf(const std::string& text) {
    // When two prompts are offered under one text, this answers the control of the one registered
    // first.
    for (const OfferedPrompt& prompt : offeredPrompts()) {
        if (prompt.text == text) {
            return prompt.control;
        }
    }
    return "";
}

// A text offered twice (a prompt an unloaded copy of the plug-in left on) is
// completed on the most recently registered prompt: the current run's.
bool completePrompt(const std::string& text) {
    if (!world().player.hasControl) {
        return false;
    }
    auto& prompts = world().visit.prompts;
    // New registrations are at the end, so the search runs backwards. If the prompts at 2 and 9
    // share the text, 9 is taken when it is offered; when it is not, the search goes on to 2.
    for (auto prompt = prompts.rbegin(); prompt != prompts.rend(); ++prompt) {
        if (prompt->text == text && prompt->offeredAtYield) {
            prompt->pendingCompletion = true;
            return true;
        }
    }
    return false;
}

bool forceCompletion(const std::string& text) {
    auto& prompts = world().visit.prompts;
    for (auto prompt = prompts.rbegin(); prompt != prompts.rend(); ++prompt) {
        // Neither the player's control nor offeredAtYield is asked, so the newest prompt of the
        // text is marked even if an older one is the one on offer.
        if (prompt->text == text) {
            prompt->pendingCompletion = true; // the current run's prompt
            return true;
        }
    }
    return false;
}

Condition offeredCondition(const std::string& text) {
    return Condition{Condition::Kind::Offered, text, 0};
}

Condition arrivedCondition() {
    return Condition{Condition::Kind::Arrived, "", 0};
}

Condition frameCondition(std::uint64_t frame) {
    return Condition{Condition::Kind::Frame, "", frame};
}

Condition holdsCondition(bool (*holds)(void*), void* context) {
    Condition condition;
    // A default Condition is of kind Arrived, so the kind has to be set along with the function.
    condition.kind = Condition::Kind::Holds;
    condition.holds = holds;
    // Only the pointer is kept: what it points to must live as long as the condition is used.
    condition.context = context;
    return condition;
}

bool conditionMet(const Condition& condition) {
    switch (condition.kind) {
    case Condition::Kind::Offered:
        return offered(condition.text);
    case Condition::Kind::Arrived:
        // Judged by the player's task alone; the position is not measured.
        return world().visit.playerTask.activity == Activity::Scenario;
    case Condition::Kind::Frame:
        // A frame already passed counts as reached, so a wait for an earlier frame ends at once.
        return world().frame >= condition.frame;
    case Condition::Kind::Holds:
        // The function is called as it is, so a Holds condition must have one.
        return condition.holds(condition.context);
    }
    return true;
}

Outcome waitUntil(const Condition& condition, std::int64_t maxFrames, const FrameDriver& driver) {
    // The condition is asked before the limit, so one that comes true with the last allowed frame
    // still gives Done. With maxFrames 3 it is asked up to four times, with three frames in
    // between; with 0 it is asked once.
    for (std::int64_t played = 0; !conditionMet(condition); ++played) {
        // Tests for equality, so a negative maxFrames is never met and sets no limit.
        if (played == maxFrames) {
            return Outcome::OutOfTime;
        }
        if (!playFrame(driver)) {
            return Outcome::Stopped;
        }
    }
    return Outcome::Done;
}

Ped changePlayerCharacter() {
    PlayerState& player = world().player;
    // The old handle has to be saved before the next line overwrites it.
    player.formerPeds.push_back(player.ped);
    player.ped += 0x100; // clear of the clerks' and the other characters' handles
    return player.ped;
}

void setHour(std::int32_t hour) {
    SitesWorld& sites = world().sites;
    // Writes the time straight in and leaves the date alone: going from 23 to 1 this way stays on
    // the same day, whereas advanceClockTo turns the date at midnight.
    sites.clockHour = hour;
    sites.clockMinute = 0;
    sites.clockSecond = 0;
}

void stopClock(bool stopped) {
    world().sites.clockRuns = !stopped;
}

void setDate(std::int32_t year, std::int32_t month, std::int32_t day) {
    SitesWorld& sites = world().sites;
    sites.dateYear = year;
    // Kept as 1 to 12; a script asking for the month gets one less, so 12 here is read as 11.
    sites.dateMonth = month;
    sites.dateDay = day;
}

void advanceClockTo(std::int32_t hour, std::int32_t minute, std::int32_t second) {
    // The same function that the ADVANCE_CLOCK_TIME_TO native calls, so a scenario and a script
    // move the clock by one set of rules.
    advanceClockTo(world(), hour, minute, second);
}

void setCash(std::int64_t cents) {
    world().visit.cash = cents;
}

void setDead(bool dead) {
    world().visit.dead = dead;
}

void setSpeechAllowed(bool allowed) {
    // The world stores the opposite of what is asked here: 1 means that the player cannot speak
    // now.
    world().visit.speechBusy = allowed ? 0 : 1;
}

// The light line is the second text drawn; a lone text is the balance itself.
HudShown hudShown() {
    const VisitWorld& visit = world().visit;
    HudShown shown;
    // Any sprite drawn counts as the icon, and it is reported even when no text was drawn.
    shown.icon = !visit.sprites.empty();
    const auto& drawn = visit.hudTexts;
    if (drawn.empty()) {
        return shown;
    }
    // With the texts shadow, light line, debt and warning, the balance is index 1 and the lines
    // below start at index 2, giving "debt / warning". With one text it is index 0 and nothing is
    // below.
    const std::size_t balance = drawn.size() >= 2 ? 1 : 0;
    shown.balance = withoutMarkup(drawn[balance].text);
    for (std::size_t i = balance + 1; i < drawn.size(); ++i) {
        // The separator depends on what has been gathered so far, so a first line that is empty
        // without its markup does not leave a leading " / ".
        shown.below += (shown.below.empty() ? "" : " / ") + withoutMarkup(drawn[i].text);
    }
    return shown;
}

std::string withoutMarkup(const std::string& text) {
    std::string shown;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t open = text.find('<', at);
        // With no '<' left, close becomes npos too, so the one test below covers both plain text
        // and a tag that is never closed.
        const std::size_t close = open == std::string::npos ? open : text.find('>', open);
        if (close == std::string::npos) {
            shown += text.substr(at);
            break;
        }
        // Keeps the text before the tag and goes on after its '>'. For "<b>$5</b> left" the rounds
        // add nothing, then "$5", and the last one adds " left", giving "$5 left".
        shown += text.substr(at, open - at);
        at = close + 1;
    }
    return shown;
}

void restartWorldKeepingPlayer(FrameCount frames) {
    // A reference to the world about to be remade, so everything to be kept is copied out before
    // resetWorld and old is not used after it.
    const World& old = world();
    const std::uint64_t frame = frames == FrameCount::GoesOn ? old.frame : 0;
    const Vec3 position = old.player.position;
    const std::int64_t cash = old.visit.cash;
    // Copies the blips and doors as well, but only the clock and date fields are put back below;
    // the rest of the sites starts afresh.
    const SitesWorld clock = old.sites; // the clock and the date, copied below
    const bool traceEnabled = old.traceEnabled;
    const bool keepWholeTrace = old.keepWholeTrace;
    resetWorld();
    World& fresh = world();
    fresh.player.position = position;
    fresh.visit.cash = cash;
    fresh.sites.clockHour = clock.clockHour;
    fresh.sites.clockMinute = clock.clockMinute;
    fresh.sites.clockSecond = clock.clockSecond;
    fresh.sites.dateYear = clock.dateYear;
    fresh.sites.dateMonth = clock.dateMonth;
    fresh.sites.dateDay = clock.dateDay;
    // A clock halted by stopClock stays halted across the restart.
    fresh.sites.clockRuns = clock.clockRuns;
    fresh.traceEnabled = traceEnabled;
    fresh.keepWholeTrace = keepWholeTrace;
    // For StartsAnew the count that resetWorld left is kept as it is.
    if (frames == FrameCount::GoesOn) {
        fresh.frame = frame;
    }
}

bool restartGame(const std::string& pluginPath, FrameCount frames) {
    // Has to come first: making the world anew unloads the plug-in, and loadPlugin answers false
    // while a module is still loaded. If the load then fails, the world has been reset all the
    // same.
    restartWorldKeepingPlayer(frames);
    return loadPlugin(pluginPath);
}

} // namespace sim
