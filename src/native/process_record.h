#pragma once
// Records of this process: what a run of Teller leaves for the next run in the
// same game process. The game keeps what a run placed, registered or had not yet
// saved when the hook starts the script again or unloads the module and loads it
// again (a hot reload); an environment variable of the process outlives both, so
// each record is kept in one.
//
// Every record has the same shape and the same life cycle:
// - the shape: the id of the process that wrote it, then the record's numbers,
//   all in decimal and separated by single spaces ("4120 -5 1280"). A child
//   process inherits its parent's environment, values and all, so a record is
//   this process's only when it carries this process's id;
// - taken at start-up, kept whenever what it records changes, dropped once it
//   is no longer needed.
// A record is a constant of the part that owns it; nothing else lists it.

#include <cstdint>
#include <span>
#include <string_view>

// Every record's variable name begins with this: a new game process (the
// simulated game's) drops every record without knowing each one.
inline constexpr const char* processRecordPrefix = "TELLER_";

// The most numbers a record carries after the process id: the prompt record's
// thread and handles, with room for prompts added to the list.
constexpr int maxRecordValues = 40;

// One record: its variable, and how many numbers a well-formed one carries.
struct ProcessRecord {
    const char* variable; // the environment variable, its name beginning with processRecordPrefix
    int valueCount;       // exactly this many numbers follow the process id
    // Whether the numbers are ones its owner writes; a record whose numbers are not is
    // malformed. Null: any numbers are.
    bool (*valuesFit)(std::span<const std::int32_t> values) = nullptr;
    // An earlier Teller's record of this variable carried this many numbers (0: none
    // other): a hot reload that updates Teller takes it, the numbers it lacks 0.
    int earlierValueCount = 0;
};

// What taking a record found.
enum class RecordFound : std::uint8_t {
    None,         // no such variable
    Taken,        // a record of this process, its numbers read
    OtherProcess, // well-formed, but written by another process: dropped unread
    Malformed,    // not the record's shape, so not written by Teller: dropped
};

// One record as taken.
struct TakenRecord {
    RecordFound found = RecordFound::None; // what was found
    std::uint32_t writer = 0;              // the process id it carried, for OtherProcess
};

// Reads the record into values (record.valueCount of them). A record of another
// process, or of any other shape (other text, more or fewer numbers, a number out
// of range or not one its owner writes, longer than Teller writes), says nothing
// about this process: it is dropped and its values are not read.
TakenRecord takeProcessRecord(const ProcessRecord& record, std::span<std::int32_t> values);
// Sets the record to values (record.valueCount of them, 0 for any not given),
// tagged with this process. Setting a variable may
// allocate: called only when what the record holds changes, never in a steady frame.
void keepProcessRecord(const ProcessRecord& record, std::span<const std::int32_t> values);
// Removes the record.
void dropProcessRecord(const ProcessRecord& record);

// Logs that a record was found but not taken (a record of another process, or
// a malformed one), naming it; nothing for None or Taken.
void logRecordNotTaken(const ProcessRecord& record, const TakenRecord& taken);

// Whether a variable's name is a record's. Inline: the simulated game, which
// does not link the plug-in, drops every record of a game it ends.
inline bool isProcessRecordName(std::string_view name) {
    return name.starts_with(processRecordPrefix);
}
