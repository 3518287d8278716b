/*
 * Tells whether a file was written by comparing its id, write time and size with those of the last
 * look. writtenSince gets them from identityOf, stores them in the watch and reads the contents
 * only after a change. Windows and other systems each have their own identityOf.
 */
#include "file_watch.h"

#include "sim/game_folder.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#endif

namespace teller {

#ifdef _WIN32
std::optional<FileIdentity> identityOf(const char* path) {
    // Access 0 asks for attributes alone, and the full sharing lets others write, replace or
    // delete the file meanwhile.
    HANDLE file = CreateFileA(path, 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return std::nullopt;
    }
    BY_HANDLE_FILE_INFORMATION info;
    const bool ok = GetFileInformationByHandle(file, &info) != 0;
    CloseHandle(file);
    if (!ok) {
        return std::nullopt;
    }
    const auto join = [](DWORD high, DWORD low) {
        // Widened before the shift, as shifting a 32-bit value by 32 is undefined.
        return (std::uint64_t{high} << 32) | std::uint64_t{low};
    };
    return FileIdentity{
        join(info.nFileIndexHigh, info.nFileIndexLow),
        join(info.ftLastWriteTime.dwHighDateTime, info.ftLastWriteTime.dwLowDateTime),
        join(info.nFileSizeHigh, info.nFileSizeLow)};
}
#else
std::optional<FileIdentity> identityOf(const char* path) {
    struct stat info {};
    if (stat(path, &info) != 0) {
        return std::nullopt;
    }
    // Seconds and nanoseconds become one number: 2 s and 5 ns give 2000000005.
    const auto time = static_cast<std::uint64_t>(info.st_mtim.tv_sec) * 1000000000u +
                      static_cast<std::uint64_t>(info.st_mtim.tv_nsec);
    return FileIdentity{static_cast<std::uint64_t>(info.st_ino), time,
                        static_cast<std::uint64_t>(info.st_size)};
}
#endif

std::optional<std::string> writtenSince(FileWatch& watch) {
    const auto now = identityOf(watch.path);
    if (now == watch.last) {
        return std::nullopt;
    }
    // Stored even when the file is gone, so its return counts as a write.
    watch.last = now;
    if (!now) {
        return std::nullopt;
    }
    return sim::readWholeFile(watch.path);
}

} // namespace teller
