#pragma once
// Scenario files: plain text, one action per line, '#' starts a comment.
// Parsing checks the whole file before anything runs.

#include "sim/player.h"

#include <cstdint>
#include <string>
#include <vector>

namespace scenario {

// One value per row of the verb table (verb_table.cpp), in the same order.
enum class Verb {
    Write,
    Remove,
    Protect,
    Ini,
    Start,
    Stop,
    Restart,
    RestartScript, // `restart script`: parsed by the restart row
    Hour,
    Cash,
    Place,
    Walk,
    Target,
    Complete,
    Frames,
    Until,
    Die,
    Revive,
    Vanish,
    Speech,
    Expect,
};

// One value per row of the check table (check_table.cpp), in the same order.
enum class Check {
    Offered,
    NotOffered,
    Menu,
    Hud,
    Cash,
    Balance,
    File,
    Doors,
    Blips,
    Said,
    Task,
    Frame,
};

enum class Condition { Arrived, Offered, Frame };

// Where a place or walk goes: a counter (0 to 3 for A to D), its stand spot, away
// from every counter, or a point; the player's own kind of place.
using Place = sim::Place;

struct Action {
    int line = 0;
    std::string source; // the line as written, for the transcript
    Verb verb = Verb::Frames;
    Check check = Check::Frame;
    Condition condition = Condition::Frame;
    std::string file;               // Write, Remove, Protect
    std::vector<std::string> texts; // prompt texts, file contents, lines, ini pairs
    std::int64_t number = 0;        // counts, hours, cents, frames, bounds
    std::int64_t bound = 0;         // Until: the most frames it may take
    int counter = 0;                // Target, Vanish: 0 to 3
    std::string word;               // Target kind, door/task/speech state, blip flag
    bool none = false;              // Hud, File: "none"
    Place place;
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
