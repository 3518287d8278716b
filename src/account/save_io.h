#pragma once
// The save's file operations, on the operating system's own calls so that a save
// allocates nothing. They go through a table of plain functions that tests can
// replace, for example with a model of a disk that loses power.
//
// Every operation returns 0 or the system's error code (GetLastError on Windows,
// errno elsewhere).

#include <cstddef>
#include <cstdint>

using IoFile = std::intptr_t;

enum class PathState : std::uint8_t {
    Missing,
    Writable,
    ReadOnly, // the read-only attribute, or natively no write bit at all
    Blocked,  // hidden or system attribute: Windows refuses to replace such a file
    Other,    // a folder, or something else that is no plain file
};

enum class OpenMode : std::uint8_t {
    Replace, // a new, empty file, replacing a plain file there
    New,     // a new file; fails if the name is taken
    InPlace, // the existing file (made if missing), its bytes kept until written over
};

enum class MoveMode : std::uint8_t {
    Replace,        // over whatever file is there
    ReplaceDurably, // as Replace, the move itself on the disk before it returns (Windows)
    NoReplace,      // fails if the name is taken
};

struct SaveIo {
    PathState (*pathState)(const char* path);
    int (*makeWritable)(const char* path);
    int (*open)(const char* path, OpenMode mode, IoFile& file);
    int (*openRead)(const char* path, IoFile& file);
    int (*read)(IoFile file, char* bytes, std::size_t capacity, std::size_t& got);
    int (*write)(IoFile file, const char* bytes, std::size_t count);
    int (*setLength)(IoFile file, std::size_t length);
    int (*flush)(IoFile file);
    int (*close)(IoFile file);
    int (*remove)(const char* path);
    int (*move)(const char* from, const char* to, MoveMode mode);
    // Makes the folder's entries (new names, moves) durable; nothing to do on Windows,
    // where a durable move is asked for with the move itself.
    int (*syncFolder)();
};

// What the save and the load call; the operating system's unless a test changed it.
extern SaveIo saveIo;
const SaveIo& systemSaveIo();

// The error code a read-only file stands for when no system call was made.
int accessDeniedError();
