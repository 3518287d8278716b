#pragma once
// The save's file operations, on the operating system's own calls so that a save
// allocates nothing. They go through a table of plain functions that tests can
// replace, for example with a model of a disk that loses power.
//
// Every operation returns 0 or the system's error code (GetLastError on Windows,
// errno elsewhere).

#include <cstddef>
#include <cstdint>

// An open file as the operating system's calls hand it out.
using IoFile = std::intptr_t;

// What is at a path, as far as a save cares.
enum class PathState : std::uint8_t {
    Missing,
    Writable,
    ReadOnly, // the read-only attribute, or natively no write bit at all
    Blocked,  // hidden or system attribute: Windows refuses to replace such a file
    Other,    // a folder, or something else that is no plain file
};

// How a file is opened for writing.
enum class OpenMode : std::uint8_t {
    Replace, // a new, empty file, replacing a plain file there
    New,     // a new file; fails if the name is taken
    InPlace, // the existing file (made if missing), its bytes kept until written over
};

// How a file is moved to its name.
enum class MoveMode : std::uint8_t {
    ReplaceDurably, // over whatever file is there, the move on the disk before it returns (Windows)
    NoReplace,      // fails if the name is taken
};

// Every file operation a save or a load makes; each returns 0 or the system's error code.
struct SaveIo {
    PathState (*pathState)(const char* path);                   // what is at the path
    int (*makeWritable)(const char* path);                      // clears the read-only attribute
    int (*open)(const char* path, OpenMode mode, IoFile& file); // opens for writing
    int (*openRead)(const char* path, IoFile& file);            // opens for reading
    int (*read)(IoFile file, char* bytes, std::size_t capacity,
                std::size_t& got);                                   // reads up to capacity bytes
    int (*write)(IoFile file, const char* bytes, std::size_t count); // writes all the bytes
    int (*setLength)(IoFile file, std::size_t length);               // cuts the file to length
    int (*flush)(IoFile file);                                       // puts the bytes on the disk
    int (*close)(IoFile file);                                       // closes the file
    int (*remove)(const char* path);                                 // removes the file
    int (*move)(const char* from, const char* to, MoveMode mode); // moves the file to the new name
    // Makes the folder's entries (new names, moves) durable; nothing to do on Windows,
    // where a durable move is asked for with the move itself.
    int (*syncFolder)();
};

// What the save and the load call; the operating system's unless a test changed it.
extern SaveIo saveIo;
// The operating system's operations, for a test to restore.
const SaveIo& systemSaveIo();

// The error code a read-only file stands for when no system call was made.
int accessDeniedError();
// Whether an error says the disk has no room (ENOSPC or a full quota; on Windows
// ERROR_DISK_FULL or ERROR_HANDLE_DISK_FULL).
bool isDiskFullError(int error);
