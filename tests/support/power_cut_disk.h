#pragma once
// A disk that loses power, in the spirit of SQLite's crash tests: it serves the
// save's file operations, keeps what each file and the folder hold now apart from
// what has reached the disk, and when the power goes keeps only the latter.
//
// A file's bytes reach the disk when it is flushed. The folder's entries (new
// names, moves, removals) reach it natively when the folder is synced; on Windows,
// which has no such call, with a move asked to be durable (MOVEFILE_WRITE_THROUGH),
// and a file's own names with the file's flush, as NTFS does.

#include "account/save_io.h"

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace powercut {

struct Node {
    std::string now;
    std::string onDisk;
};

struct OpenFile {
    std::size_t node = 0;
    std::size_t at = 0;
};

struct Disk {
    std::vector<Node> nodes;
    std::map<std::string, std::size_t> folder;       // the names as programs see them now
    std::map<std::string, std::size_t> folderOnDisk; // the names that survive a power cut
    std::map<IoFile, OpenFile> open;
    IoFile nextFile = 3;
    bool refuseNewNames = false; // a folder that lets files be written but not made
    std::string refusedName;     // one name that cannot be made (something in its way)
    int operations = 0;          // operations served since the count was reset
    int powerGoesAfter = -1;     // operations served before the power goes; -1: never
    bool powerLost = false;
    int flushes = 0; // file flushes and folder syncs served
};

// The disk the operations below serve.
Disk& disk();
// The save's I/O served by disk().
const SaveIo& modelIo();

// A file whose bytes and name are on the disk.
void putDurable(Disk& d, const std::string& name, const std::string& bytes);
// What is left when the machine starts again after the power went.
Disk afterPowerCut(const Disk& d);
std::optional<std::string> bytesOf(const Disk& d, const std::string& name);

} // namespace powercut
