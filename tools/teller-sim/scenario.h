#pragma once
// Scenario files: plain text, one action per line, '#' starts a comment.
// Parsing checks the whole file before anything runs.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace scenario {

enum class Verb {
    Write,         // write Banks.ini|Banking.dat "text"
    Remove,        // remove Banks.ini|Banking.dat
    Ini,           // ini KEY=VALUE ...
    Start,         // start: the game loads Teller.asi
    Stop,          // stop: the game unloads it
    Restart,       // restart: the game starts anew (process-wide state reloaded)
    RestartScript, // restart script: the hook starts the script again in the same process
    Hour,          // hour N
    Cash,          // cash $12.50 | cash 1250c
    Place,         // place A..D [stand] | place away | place X Y Z
    Walk,          // walk to A..D [stand] | walk to away | walk to X Y Z
    Target,        // target clerk A..D | target ped | target object | target none
    Complete,      // complete "prompt text"
    Frames,        // frames N
    Until,         // until arrived|offered "text"|frame N [max N]
    Die,
    Revive,
    Vanish, // vanish blip A..D
    Speech, // speech allowed|busy
    Expect, // expect ...
};

enum class Check {
    Offered,    // expect offered "text" ["text" ...]
    NotOffered, // expect not offered "text" ["text" ...]
    Menu,       // expect menu ["text" ...]: exactly these are offered
    Hud,        // expect hud "text" | expect hud none
    Cash,       // expect cash $x
    Balance,    // expect balance $x: the balance in Banking.dat
    File,       // expect file "bytes" | expect file none
    Doors,      // expect doors locked|unlocked|untouched
    Blips,      // expect blips N [daytime-only|not daytime-only]
    Said,       // expect said "line" N: how often it has been spoken
    Task,       // expect task none|walking|scenario
    Frame,      // expect frame N
};

enum class Condition { Arrived, Offered, Frame };

struct Point {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};

// Where a place or walk goes: a counter (0 to 3 for A to D), its stand spot, away
// from every counter, or a point.
struct Place {
    enum class Kind { Counter, StandSpot, Away, Point } kind = Kind::Away;
    int counter = 0;
    Point point;
};

struct Action {
    int line = 0;
    std::string source; // the line as written, for the transcript
    Verb verb = Verb::Frames;
    Check check = Check::Frame;
    Condition condition = Condition::Frame;
    std::string file;               // Write, Remove
    std::vector<std::string> texts; // prompt texts, file contents, lines, ini pairs
    std::int64_t number = 0;        // counts, hours, cents, frames, bounds
    std::int64_t bound = 0;         // Until: the most frames it may take
    int counter = 0;                // Target, Vanish: 0 to 3
    std::string word;               // Target kind, door/task/speech state, blip flag
    bool none = false;              // Hud, File: "none"
    Place place;
};

struct ParseError {
    int line = 0;
    int column = 0;
    std::string message;
    std::string hint;
};

struct Parsed {
    std::vector<Action> actions;
    std::optional<ParseError> error;
};

// The texts a prompt can have; `complete` and the prompt checks accept only these.
const std::vector<std::string>& promptTexts();

Parsed parse(const std::string& text);

} // namespace scenario
