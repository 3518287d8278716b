#pragma once
// Scenario files: plain text, one action per line, '#' starts a comment.
// Parsing checks the whole file before anything runs.

#include "sim/player.h"
#include "ui/prompt_table.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace scenario {

struct VerbRow;  // verb_table.h
struct CheckRow; // verb_table.h

// Where a place or walk goes: a counter (its row in the counter table: 0 for A),
// its stand spot, away from every counter, or a point; the player's own kind of place.
using Place = sim::Place;

// The files of the game folder a scenario writes, removes or protects.
enum class GameFile { BanksIni, BankingDat, Folder };

// What `expect doors` can see of the bank doors.
enum class Doors { Untouched, Unlocked, Locked, Mixed };

// A reading of the game's clock: the date, months 1 to 12, and the time of day
// when one is given, or the time of day alone.
struct ClockReading {
    bool withDate = true; // false: the time of day alone
    std::int32_t year = 0;
    std::int32_t month = 0;
    std::int32_t day = 0;
    bool withTime = false;
    std::int32_t hour = 0;
    std::int32_t minute = 0;
};

// One line of a scenario, read into the values its verb's action uses: the
// player interface's own types where it has them. A field belongs to the verbs
// (and checks) its comment names; the rest keep their defaults.
struct Action {
    int line = 0;
    std::string source;                   // the line as written, for the transcript
    const VerbRow* verb = nullptr;        // the verb's row: its parser and its action
    const CheckRow* check = nullptr;      // expect: the check's row
    GameFile file = GameFile::BankingDat; // write, remove, protect
    bool readOnly = false;                // protect
    std::vector<std::string> texts;       // file contents, ini pairs, HUD, lines, log text, bytes
    std::vector<PromptKey> prompts;       // complete, offered, not offered, menu
    std::int64_t number = 0;              // counts, hours, cents, frames, kept file's number
    std::int64_t bound = 0;               // the waits: the most frames they may take
    Place place;                          // place, walk
    sim::TargetKind target = sim::TargetKind::None; // target
    int counter = 0;                          // target clerk, vanish: the counter's row, 0 for A
    sim::Condition wait;                      // until
    bool speechAllowed = true;                // speech
    Doors doors = Doors::Untouched;           // expect doors
    sim::Activity task = sim::Activity::None; // expect task
    std::optional<bool> daytimeOnly;          // expect blips: the mark asked about, if any
    const char* screen = "clear";             // expect screen: faded, fading or clear
    bool control = true;                      // expect control: on or off
    bool none = false;                        // expect hud, file, kept; until hud: "none"
    ClockReading clock;                       // date, expect clock
};

// An error refuses the file; a warning is printed and the file still runs.
struct ParseError {
    int line = 0;
    int column = 0; // 1-based, in bytes of the line
    std::string message;
    std::string hint;
};

struct Parsed {
    std::vector<Action> actions;
    std::vector<ParseError> errors; // every malformed line, in file order
    std::vector<ParseError> warnings;
};

// The texts a prompt can have (the plug-in's own prompt table); `complete` and
// the prompt checks accept only these.
const std::vector<std::string>& promptTexts();

Parsed parse(const std::string& text);

} // namespace scenario
