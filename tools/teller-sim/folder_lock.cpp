#include "folder_lock.h"

#include <fstream>

#ifndef _WIN32
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>
#endif

namespace teller {
namespace {

namespace fs = std::filesystem;

// Sets or clears the immutable flag: a directory with it takes no new entry,
// even from root, while the files in it can still be written.
void setImmutable([[maybe_unused]] const fs::path& folder, [[maybe_unused]] bool on) {
#ifndef _WIN32
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) {
        return;
    }
    int flags = 0;
    if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
        flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
    }
    ::close(fd);
#endif
}

bool canMakeFileIn(const fs::path& folder) {
    const fs::path probe = folder / "teller-sim-probe.tmp";
    const bool made = static_cast<bool>(std::ofstream(probe));
    std::error_code ignored;
    fs::remove(probe, ignored);
    return made;
}

} // namespace

bool forbidNewFiles(const fs::path& folder, bool forbid) {
    const auto writeBits =
        fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    std::error_code error;
    if (!forbid) {
        setImmutable(folder, false);
        fs::permissions(folder, fs::perms::owner_write, fs::perm_options::add, error);
        return true;
    }
    fs::permissions(folder, writeBits, fs::perm_options::remove, error);
    if (canMakeFileIn(folder)) {
        setImmutable(folder, true);
    }
    return !canMakeFileIn(folder);
}

} // namespace teller
