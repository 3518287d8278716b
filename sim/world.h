#pragma once
// The simulated game's world: everything the natives read and change. Tests and
// scenarios set it up and look at it between frames.

#include "native/types.h"
#include "sim/faults.h"
#include "sim/handles.h"
#include "sim/world_sites.h"
#include "sim/world_visit.h"

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace sim {

// One native call as the plug-in made it.
struct TraceEntry {
    std::uint64_t frame = 0;         // the frame it was made in
    std::uint64_t hash = 0;          // the native's hash
    std::vector<std::uint64_t> args; // the pushed slots, in order
    std::uint64_t results[3] = {};   // the result slots as handed back
    // The texts of text and game-string arguments, kept only with the whole trace.
    std::vector<std::string> texts;
};

// A game string handed out by the var-string native. The text pointer is the
// plug-in's own memory, read whenever the game needs the text.
struct GameStringRecord {
    std::uint32_t serial = 0;   // its value's low half (sim/game_strings.h)
    std::int32_t kind = 0;      // the first argument: 10 plain text, 42 a colour wrapper, 2 a label
    std::string format;         // "LITERAL_STRING", "COLOR_STRING" or the label's name
    std::int32_t number = 0;    // the number a label shows
    const char* text = nullptr; // the plug-in's text, for a plain string
    std::uint64_t inner = 0;    // the wrapped game string, for a colour wrapper
};

// The player as the game knows it.
struct PlayerState {
    Ped ped = handleOf(HandleKind::Character, 0x1001); // what the player-ped native answers
    PlayerId playerId = 0;           // what the player-id native answers; 0 in story mode
    Vec3 position{0.0f, 0.0f, 0.0f}; // where the player stands
    // The player's earlier characters: their handles name nothing any more.
    std::vector<Ped> formerPeds;
    std::int64_t formerPedCalls = 0; // natives given one of them, which the game ignored
    // Whether the player can act: without control they neither walk nor complete
    // a prompt, as SET_PLAYER_CONTROL leaves them.
    bool hasControl = true;
};

// The game's frame time: the simulated game plays this many frames a second, and
// counts every duration it is given (a screen fade) in them.
constexpr std::int32_t framesPerSecond = 30;
// How many frames a duration in milliseconds takes, a part of a frame rounded up.
constexpr std::int64_t framesOf(std::int32_t milliseconds) {
    return (std::int64_t{milliseconds} * framesPerSecond + 999) / 1000;
}

// What the screen shows: the game's world, or a fade to black and back.
enum class ScreenFade : std::uint8_t {
    Clear,     // the world is seen
    FadingOut, // darkening, for framesLeft more frames
    Dark,      // faded out
    FadingIn,  // brightening, for framesLeft more frames
};

// The screen's fade.
struct ScreenWorld {
    ScreenFade fade = ScreenFade::Clear;  // where the fade stands
    std::int64_t framesLeft = 0;          // frames until the fade under way is done
    std::int32_t fadeOutMilliseconds = 0; // the duration of the latest fade out, as given
    std::int32_t fadeInMilliseconds = 0;  // the duration of the latest fade in, as given
};

// Whether the handle is one of the player's earlier characters.
bool isFormerPlayerPed(const World& world, std::int32_t handle);

// The game's script threads. The hook runs Teller's script on a thread of its
// own, which ends when the script is started again or the module unloaded; the
// next start runs on a new one.
struct ThreadsWorld {
    static constexpr std::int32_t gameThread = 9; // the game's own scripts; it never ends
    std::int32_t script = 0;          // the thread Teller's script runs on; 0 while none does
    std::int32_t next = 0x101;        // the id the next script thread gets
    std::vector<std::int32_t> others; // other threads that run on, another copy of Teller's
    bool removesAnyBlip = false;      // the script's thread may remove blips of any thread
};

// Everything the simulated game holds.
struct World {
    std::uint64_t frame = 0; // frames begun since the world was made
    PlayerState player;      // the player
    SitesWorld sites;        // the clock, doors and blips
    ThreadsWorld threads;    // the script threads
    ScreenWorld screen;      // the screen's fade

    // Loud failures: anything the real game would not accept (sim/faults.h).
    std::vector<RaisedFault> faults;
    // Native calls; by default only those of the latest frame are kept.
    std::vector<TraceEntry> trace;
    bool traceEnabled = true;         // whether calls are kept at all
    bool keepWholeTrace = false;      // keep every frame's calls, not only the latest frame's
    std::uint64_t callsThisFrame = 0; // native calls made in the current frame
    // Game strings made in the current frame; the game forgets them when it ends.
    std::deque<GameStringRecord> strings;
    std::uint32_t nextStringSerial = 1; // the serial of the next game string made
    // A visit to the bank: prompts, characters, tasks, speech, cash, the HUD.
    VisitWorld visit;
};

// What the game computes.
float gameDistance(const Vec3& a, const Vec3& b);
// Moves the position one walking step toward the goal; true once it stands there.
bool stepToward(Vec3& position, const Vec3& goal, float pace);
// The game's hash of a name.
Hash gameHash(const char* name);
// Where the player or a character or object is; null for an unknown entity.
const Vec3* entityPositionOf(const World& world, std::int32_t entity);

// Whether the game runs the thread with this id.
bool threadActive(const World& world, std::int32_t thread);
// The hook starts the script on a new thread; its id.
std::int32_t startScriptThread(World& world);
// The script's thread ends.
void endScriptThread(World& world);
// Another script thread starts and runs on (another copy of Teller's); its id.
std::int32_t startOtherThread(World& world);

} // namespace sim
