#pragma once
// A disk that loses power, in the spirit of SQLite's crash tests: it serves the
// save's file operations, keeps what each file and the folder hold now apart from
// what has reached the disk, and when the power goes keeps only the latter.
//
// A file's bytes reach the disk only when it is flushed. The folder's entries (new
// names, moves, removals) surely reach it natively when the folder is synced; on
// Windows, which has no such call, with a move asked to be durable
// (MOVEFILE_WRITE_THROUGH), and a file's own names with the file's flush, as NTFS
// does. Before that, any number of them may have reached the disk already, in the
// order they were made, and independently of the bytes they name: a move may be on
// the disk before the data of the file it moves (XFS, and nothing on Windows
// promises otherwise).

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
    std::map<std::string, std::size_t> folderOnDisk; // the names that surely survive a power cut
    // The folder after each change of its entries since they last surely reached
    // the disk: a power cut may keep any of these in place of folderOnDisk.
    std::vector<std::map<std::string, std::size_t>> folderChanges;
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
// Each disk that may be left when the machine starts again after the power went:
// the folder as it surely reached the disk, or with some of its later changes, in
// order; every file with the bytes it was last flushed with.
std::vector<Disk> afterPowerCut(const Disk& d);
std::optional<std::string> bytesOf(const Disk& d, const std::string& name);

} // namespace powercut
