#pragma once
// The player's side of the simulated game: every action a player takes and what a
// player sees, by name. Tests, teller-sim and the random player all drive the game
// through these. Actions that play frames play them through a FrameDriver, so that
// a caller can watch or bound each frame.

#include "sim/world.h"

#include <cstdint>
#include <string>
#include <vector>

namespace sim {

// Plays one frame of the game; false when the game cannot go on.
using PlayFrame = bool (*)(void* context);

// How the actions below play their frames.
struct FrameDriver {
    PlayFrame playFrame = nullptr; // null: runFrame, with nothing around it
    void* context = nullptr;       // handed to playFrame
};

// What an action that plays frames came to.
enum class Outcome {
    Done,       // it happened, and the frames it needed were played
    NotOffered, // a prompt to complete was not offered: nothing completed, no frame played
    OutOfTime,  // the frames allowed were played and what was waited for did not happen
    Stopped,    // a frame could not be played
    NoControl,  // the player has no control (SET_PLAYER_CONTROL): nothing done, no frame played
};

// Plays one frame through the driver.
bool playFrame(const FrameDriver& driver = {});
// Plays count frames; false as soon as one cannot be played.
bool playFrames(std::int64_t count, const FrameDriver& driver = {});

// Where the player can be put or sent.
struct Place {
    enum class Kind { Counter, StandSpot, Door, Away, Point } kind = Kind::Away; // which kind
    int counter = 0; // the counter's row in counterSpots: 0 to 3 for A to D
    Vec3 point{};    // for Kind::Point
};
// Within reach of the counter, at its anchor, a short walk from its stand spot.
Place counterPlace(int counter);
// At the counter's stand spot.
Place standSpotPlace(int counter);
// At the front door of the counter's bank: away from the counter, near enough to wait.
Place doorPlace(int counter);
// Far from every counter.
Place awayPlace();
// At this point.
Place pointPlace(const Vec3& point);
// The position a place stands for.
Vec3 positionOf(const Place& place);

// Puts the player there at once.
void placePlayer(const Place& place);
// The player walks there at walking pace, a step before each frame, until there;
// the frame of the last step is not played. OutOfTime after maxFrames frames;
// NoControl, not a step taken, while the player has no control.
Outcome walkTo(const Place& place, std::int64_t maxFrames, const FrameDriver& driver = {});

// What the player can target.
enum class TargetKind {
    Clerk,  // the bank clerk of a counter
    Ped,    // a townsperson beside the player (made on first use)
    Object, // an object beside the player (made on first use)
    None,   // nothing
};
// The player targets one of these; counter names the clerk's counter.
void target(TargetKind kind, int counter = 0);
// Counter N's bank clerk.
void targetClerk(int counter);
// Any character or object of the world.
void targetEntity(Entity entity);
// The player targets nothing.
void stopTargeting();
// A character (or, with isPed false, an object) of this model added to the world.
Entity addPed(Hash model, const Vec3& position, bool isPed = true);

// A prompt as the player sees it when the script last yielded.
struct OfferedPrompt {
    std::string text;       // what the player reads
    std::string control;    // the control's name beside it
    std::int32_t group = 0; // the prompt group it is shown in, 0 for none
};
// The prompts offered, in the order the script registered them.
std::vector<OfferedPrompt> offeredPrompts();
// The texts of those prompts, in the same order.
std::vector<std::string> offeredTexts();
// Whether a prompt with this text is offered (of whichever run of the script).
bool offered(const std::string& text);

// Completes the offered prompt with this text and plays the frame that reports it.
Outcome complete(const std::string& text, const FrameDriver& driver = {});
// Completes all these in one frame and plays it; none is completed unless all are
// offered (NotOffered) and the player has control (NoControl).
Outcome completeTogether(const std::vector<std::string>& texts, const FrameDriver& driver = {});
// Presses (or holds) a control, as a player does: every prompt offered on it is
// completed, whatever its text, and the frame that reports them is played.
// NotOffered, with no frame played, when no offered prompt uses the control;
// NoControl while the player has none.
Outcome pressControl(const std::string& control, const FrameDriver& driver = {});
// The control beside the offered prompt with this text; "" when it is not offered.
std::string controlOf(const std::string& text);
// Completes the prompt without playing a frame (the newest of its text, if two
// are offered); false if it is not offered or the player has no control. The
// next frame reports it.
bool completePrompt(const std::string& text);
// Reports a completion in the next frame whether or not the prompt is offered: for
// prompts that no menu offers yet. The newest of its text; false if none has it.
bool forceCompletion(const std::string& text);

// What a wait waits for.
struct Condition {
    // Which kind of condition.
    enum class Kind {
        Offered, // a prompt with this text is offered
        Arrived, // the player stands at the counter, playing the teller scenario
        Frame,   // the world's frame count has reached this frame
        Holds,   // the caller's own test answers true
    } kind = Kind::Arrived;
    std::string text;               // for Offered: the prompt's text
    std::uint64_t frame = 0;        // for Frame: the frame number
    bool (*holds)(void*) = nullptr; // for Holds: the test, asked before each frame
    void* context = nullptr;        // for Holds: handed to the test
};
// A prompt with this text is offered.
Condition offeredCondition(const std::string& text);
// The player stands at the counter in the teller scenario.
Condition arrivedCondition();
// The world's frame count has reached frame.
Condition frameCondition(std::uint64_t frame);
// The caller's own test, given the context, answers true.
Condition holdsCondition(bool (*holds)(void*), void* context);
// Whether the condition holds now.
bool conditionMet(const Condition& condition);
// Plays frames until the condition holds (at once if it holds already); OutOfTime
// once maxFrames frames have not brought it.
Outcome waitUntil(const Condition& condition, std::int64_t maxFrames,
                  const FrameDriver& driver = {});

// The game gives the player a new character, as SET_PLAYER_MODEL does (the story's
// epilogue): the player-ped native answers a new handle, and the old one names
// nothing any more (asked where it stands, the game answers the origin; a task or
// a line given to it does nothing). Returns the new handle.
Ped changePlayerCharacter();

// The clock's hour, on the hour: minutes and seconds 0.
void setHour(std::int32_t hour);
// Stops the running clock (true) or lets it run again: for a test that stays at
// one hour for longer than an hour of game time (3600 frames).
void stopClock(bool stopped);
// The in-game date the game answers: months 1 to 12, days from 1 (no check, so
// that a scenario can give an odd date).
void setDate(std::int32_t year, std::int32_t month, std::int32_t day);
// Moves the clock forward to that time, turning the date at midnight.
void advanceClockTo(std::int32_t hour, std::int32_t minute, std::int32_t second);
// The player's cash, in cents.
void setCash(std::int64_t cents);
// Whether the player is dead.
void setDead(bool dead);
// Whether the game lets the player speak.
void setSpeechAllowed(bool allowed);

// What the HUD showed the player in the latest frame, without markup. The readout
// draws its balance twice, a shadow and the light line over it, then the lines
// below the balance in the order drawn (the debt, the failed-save warning), then
// its icon.
struct HudShown {
    std::string balance; // the balance as the light line shows it; "" when none is drawn
    std::string below;   // the lines below it, joined by " / "; "" when none is drawn
    bool icon = false;   // whether the readout's icon is drawn
    bool operator==(const HudShown&) const = default;
};
// The one reader of what the HUD shows, for tests and teller-sim's transcript.
HudShown hudShown();
// A text as the player reads it, the one markup rule (teller-sim's picture draws
// by it too): the game's markup is tags in angle brackets, which it does not
// show; a '<' never closed is text.
std::string withoutMarkup(const std::string& text);

// Whether a restart counts frames from the start again or goes on counting, as a
// transcript that numbers every frame of a session does.
enum class FrameCount { StartsAnew, GoesOn };
// A new game process: the world is made anew (the plug-in unloaded, process-wide
// state and all), the player kept where they stood with their cash, and the hour
// kept; what is traced stays as it was set.
void restartWorldKeepingPlayer(FrameCount frames = FrameCount::StartsAnew);
// restartWorldKeepingPlayer, then the plug-in module loaded from this path; false
// if it cannot be loaded.
bool restartGame(const std::string& pluginPath, FrameCount frames = FrameCount::StartsAnew);

} // namespace sim
