#pragma once
// What one run of the script knows about "Banking.dat" between its load and its saves.

#include "account/account.h"

#include <cstddef>
#include <cstdint>

// Whether the loaded file is to be kept aside before the first save, and how.
enum class KeepOriginal : std::uint8_t {
    No,
    Copy,       // the file holds what the load did not take in: its bytes are copied aside
    CopyOrMove, // the file could not be read: copied if it can be now, else moved aside
};

// What this run of the script knows of its save file.
struct AccountFile {
    KeepOriginal keep = KeepOriginal::No; // what the first save does with the original
    // The file could not be read at start-up: each save reads it again first, until
    // one that works writes over it.
    bool readAgain = false;
    std::int32_t balanceAtLoad = 0; // the pair before that load, which the reading again
    std::int32_t creditAtLoad = 0;  // starts from, as the load at start-up did
    bool takenOver = false;         // the pair came from an earlier run: no reading changes it
    // The bytes of the last save of this run that reached the disk.
    bool onDiskKnown = false;
    std::size_t onDiskLength = 0;          // how many of onDisk's bytes count
    char onDisk[accountTextCapacity] = {}; // those bytes
};

// The one record, for the life of the process.
extern AccountFile accountFile;

// Reads "Banking.dat" again before a save, when it could not be read at start-up.
// The values take what it holds, with what changed in memory since start-up added.
AccountLoad readAccountAgain();

// Keeps the original save file under the first free kept name; returns 0 and the
// name, or the system's error (the original then stays where it is).
int keepOriginal(KeepOriginal how, const char*& keptAs);
