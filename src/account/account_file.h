#pragma once
// What one run of the script knows about "Banking.dat" between its load and its saves.

#include "account/account.h"

#include <cstddef>
#include <cstdint>

// Whether the loaded file is to be kept aside before the first save, and how.
enum class KeepOriginal : std::uint8_t {
    No,
    Copy,       // the file loaded in part: its bytes are copied aside
    CopyOrMove, // the file could not be read: copied if it can be now, else moved aside
};

// What this run of the script knows of its save file.
struct AccountFile {
    KeepOriginal keep = KeepOriginal::No; // what the first save does with the original
    // The bytes of the last save of this run that reached the disk.
    bool onDiskKnown = false;
    std::size_t onDiskLength = 0;          // how many of onDisk's bytes count
    char onDisk[accountTextCapacity] = {}; // those bytes
};

// The one record, for the life of the process.
extern AccountFile accountFile;

// Keeps the original save file under the first free kept name; returns 0 and the
// name, or the system's error (the original then stays where it is).
int keepOriginal(KeepOriginal how, const char*& keptAs);
