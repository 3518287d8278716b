#include "account/save_io.h"

#ifdef _WIN32
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#else
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

SaveIoFailure injectedSaveFailure = SaveIoFailure::None;

namespace {

bool failsAt(SaveIoFailure step) {
    return injectedSaveFailure == step;
}

#ifdef _WIN32

using File = HANDLE;
const File noFile = INVALID_HANDLE_VALUE;

File createFile(const char* path) {
    // Shared with every other program, as the save file always was.
    return CreateFileA(path, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                       nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
}

// Returns how many bytes were written, or -1.
long writeSome(File file, const char* bytes, std::size_t count) {
    DWORD written = 0;
    if (!WriteFile(file, bytes, static_cast<DWORD>(count), &written, nullptr)) {
        return -1;
    }
    return static_cast<long>(written);
}

bool closeFile(File file) {
    return CloseHandle(file) != 0;
}

void removeFile(const char* path) {
    DeleteFileA(path);
}

bool isReadOnlyFile(const char* path) {
    const DWORD attributes = GetFileAttributesA(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0;
}

bool moveOver(const char* from, const char* to) {
    return MoveFileExA(from, to, MOVEFILE_REPLACE_EXISTING) != 0;
}

#else

using File = int;
const File noFile = -1;

File createFile(const char* path) {
    return ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
}

long writeSome(File file, const char* bytes, std::size_t count) {
    ssize_t written = ::write(file, bytes, count);
    while (written < 0 && errno == EINTR) {
        written = ::write(file, bytes, count);
    }
    return static_cast<long>(written);
}

bool closeFile(File file) {
    return ::close(file) == 0;
}

void removeFile(const char* path) {
    ::unlink(path);
}

// A file nobody may write is kept as the player made it, as Windows keeps a file
// with the read-only attribute; checked by its mode so that it holds for root too.
bool isReadOnlyFile(const char* path) {
    struct stat status {};
    return ::stat(path, &status) == 0 && S_ISREG(status.st_mode) &&
           (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

bool moveOver(const char* from, const char* to) {
    return std::rename(from, to) == 0;
}

#endif

bool writeAll(File file, const char* bytes, std::size_t count) {
    if (failsAt(SaveIoFailure::Write)) {
        // A disk that fills up halfway through.
        writeSome(file, bytes, count / 2);
        return false;
    }
    while (count > 0) {
        const long written = writeSome(file, bytes, count);
        if (written <= 0) {
            return false;
        }
        bytes += written;
        count -= static_cast<std::size_t>(written);
    }
    return true;
}

} // namespace

bool writeTempFile(const char* tempPath, const char* bytes, std::size_t count) {
    if (failsAt(SaveIoFailure::Create)) {
        return false;
    }
    const File file = createFile(tempPath);
    if (file == noFile) {
        return false;
    }
    bool written = writeAll(file, bytes, count);
    written = closeFile(file) && !failsAt(SaveIoFailure::Close) && written;
    if (!written) {
        removeFile(tempPath);
    }
    return written;
}

bool commitTempFile(const char* tempPath, const char* path) {
    const bool moved =
        !failsAt(SaveIoFailure::Move) && !isReadOnlyFile(path) && moveOver(tempPath, path);
    if (!moved) {
        removeFile(tempPath);
    }
    return moved;
}
