/*
 * Models a disk in memory, with names that point to numbered nodes and nodes that hold both
 * current and flushed bytes. Each file operation first asks served() whether the power is still
 * on, then works on the current state. Flushes and folder syncs carry that state over to the
 * durable side, while changes of names pile up as snapshots. afterPowerCut turns the durable
 * folder and those snapshots into the disks a restart could find. All operations share the one
 * theDisk.
 */
#include "support/power_cut_disk.h"

#include <cerrno>
#include <utility>

namespace powercut {
namespace {

Disk theDisk;

constexpr int powerGone = EIO;

// Every operation is a step at which the power may go; after that nothing works.
bool served() {
    Disk& d = theDisk;
    // With powerGoesAfter at 3, three operations are served and the fourth fails. The count never
    // equals -1, so that value keeps the power on. Once set, powerLost holds even if the count is
    // reset.
    if (d.powerLost || d.operations == d.powerGoesAfter) {
        d.powerLost = true;
        return false;
    }
    ++d.operations;
    return true;
}

bool named(const char* path) {
    return theDisk.folder.contains(path);
}

// A change of the folder's entries, which may reach the disk at any time from now on.
void folderChanged() {
    // The whole folder is copied, not the difference, so each snapshot can be restarted from by
    // itself.
    theDisk.folderChanges.push_back(theDisk.folder);
}

// The folder's entries are surely on the disk.
void folderOnTheDisk() {
    theDisk.folderOnDisk = theDisk.folder;
    theDisk.folderChanges.clear();
    ++theDisk.flushes;
}

std::size_t newNode() {
    // Nodes are never erased, even when their last name goes. Open files and older snapshots refer
    // to them by index, which must stay valid.
    theDisk.nodes.push_back({});
    return theDisk.nodes.size() - 1;
}

IoFile openNode(std::size_t node) {
    // Handles count up and are not reused, so using a closed one throws from open.at() instead of
    // reaching another file.
    const IoFile file = theDisk.nextFile++;
    theDisk.open[file] = {node, 0};
    return file;
}

PathState pathState(const char* path) {
    if (!served()) {
        // This operation has no error code to return, so a lost disk looks like a missing file.
        return PathState::Missing;
    }
    return named(path) ? PathState::Writable : PathState::Missing;
}

int makeWritable(const char*) {
    return served() ? 0 : powerGone;
}

int openFile(const char* path, OpenMode mode, IoFile& file) {
    if (!served()) {
        return powerGone;
    }
    if (named(path) && mode == OpenMode::New) {
        return EEXIST;
    }
    if (!named(path)) {
        // Only making a name is refused; a file that already exists still opens.
        if (theDisk.refuseNewNames || theDisk.refusedName == path) {
            return EACCES;
        }
        theDisk.folder[path] = newNode();
        folderChanged();
    }
    const std::size_t node = theDisk.folder[path];
    // Emptying touches the current bytes alone. Until the next flush, a power cut brings the old
    // contents back.
    if (mode == OpenMode::Replace) {
        theDisk.nodes[node].now.clear();
    }
    file = openNode(node);
    return 0;
}

int openRead(const char* path, IoFile& file) {
    if (!served()) {
        return powerGone;
    }
    if (!named(path)) {
        return ENOENT;
    }
    file = openNode(theDisk.folder[path]);
    return 0;
}

int readSome(IoFile file, char* bytes, std::size_t capacity, std::size_t& got) {
    got = 0;
    if (!served()) {
        return powerGone;
    }
    OpenFile& open = theDisk.open.at(file);
    const std::string& now = theDisk.nodes[open.node].now;
    // The position may lie past the end after setLength has shortened the file, and copy() would
    // throw there. Both that and the exact end read as 0 bytes.
    got = open.at < now.size() ? now.copy(bytes, capacity, open.at) : 0;
    open.at += got;
    return 0;
}

int writeAll(IoFile file, const char* bytes, std::size_t count) {
    if (!served()) {
        return powerGone;
    }
    OpenFile& open = theDisk.open.at(file);
    std::string& now = theDisk.nodes[open.node].now;
    // With 4 bytes held, writing 3 at position 3 grows the file to 6 and fills bytes 3 to 5. A gap
    // before the position is filled with zero bytes.
    if (now.size() < open.at + count) {
        now.resize(open.at + count);
    }
    now.replace(open.at, count, bytes, count);
    open.at += count;
    return 0;
}

int setLength(IoFile file, std::size_t length) {
    if (!served()) {
        return powerGone;
    }
    theDisk.nodes[theDisk.open.at(file).node].now.resize(length);
    return 0;
}

int flush(IoFile file) {
    if (!served()) {
        return powerGone;
    }
    Node& node = theDisk.nodes[theDisk.open.at(file).node];
    node.onDisk = node.now;
#ifdef _WIN32
    // NTFS flushes a file's own metadata with it, its names included, whichever of
    // the folder's other changes reach the disk.
    for (const auto& [name, named] : theDisk.folder) {
        if (named == theDisk.open.at(file).node) {
            theDisk.folderOnDisk[name] = named;
            // afterPowerCut may restart from any pending snapshot, so the flushed name has to be
            // in each of them.
            for (auto& folder : theDisk.folderChanges) {
                folder[name] = named;
            }
        }
    }
#endif
    ++theDisk.flushes;
    return 0;
}

int closeFile(IoFile file) {
    if (!served()) {
        return powerGone;
    }
    // Closing flushes nothing: bytes not flushed before are still lost in a power cut.
    theDisk.open.erase(file);
    return 0;
}

int removeFile(const char* path) {
    if (!served()) {
        return powerGone;
    }
    if (theDisk.folder.erase(path) != 1) {
        return ENOENT;
    }
    folderChanged();
    return 0;
}

int moveFile(const char* from, const char* to, MoveMode mode) {
    if (!served()) {
        return powerGone;
    }
    if (!named(from)) {
        return ENOENT;
    }
    if (mode == MoveMode::NoReplace && named(to)) {
        return EEXIST;
    }
    theDisk.folder[to] = theDisk.folder[from];
    theDisk.folder.erase(from);
    // Recorded once, after both names have changed, so no snapshot shows half a move.
    folderChanged();
#ifdef _WIN32
    if (mode == MoveMode::ReplaceDurably) {
        folderOnTheDisk();
    }
#endif
    return 0;
}

int syncFolder() {
    if (!served()) {
        return powerGone;
    }
#ifndef _WIN32
    folderOnTheDisk();
#endif
    return 0;
}

// The functions are matched by position, so their order must follow that of SaveIo.
const SaveIo model = {pathState, makeWritable, openFile,  openRead,   readSome, writeAll,
                      setLength, flush,        closeFile, removeFile, moveFile, syncFolder};

} // namespace

Disk& disk() {
    return theDisk;
}

const SaveIo& modelIo() {
    return model;
}

void putDurable(Disk& d, const std::string& name, const std::string& bytes) {
    // Pending snapshots do not receive the name, so call this before any folder change is waiting.
    d.nodes.push_back({bytes, bytes});
    d.folder[name] = d.nodes.size() - 1;
    d.folderOnDisk[name] = d.nodes.size() - 1;
}

std::vector<Disk> afterPowerCut(const Disk& d) {
    std::vector<Disk> disks;
    const auto restart = [&](const std::map<std::string, std::size_t>& folder) {
        // A new Disk has its power on, its counts at zero and no open files.
        Disk after;
        for (const auto& [name, node] : folder) {
            putDurable(after, name, d.nodes[node].onDisk);
        }
        disks.push_back(std::move(after));
    };
    // The durable folder comes first, then the snapshots from oldest to newest: two pending
    // changes give three disks. Equal ones are not merged.
    restart(d.folderOnDisk);
    for (const auto& folder : d.folderChanges) {
        restart(folder);
    }
    return disks;
}

std::optional<std::string> bytesOf(const Disk& d, const std::string& name) {
    const auto entry = d.folder.find(name);
    if (entry == d.folder.end()) {
        return std::nullopt;
    }
    return d.nodes[entry->second].now;
}

} // namespace powercut
