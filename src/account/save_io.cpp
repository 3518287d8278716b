/*
 * Gives the save code one set of file operations over Windows and POSIX, with the version picked
 * at compile time. Callers reach them through the function pointers in saveIo. Apart from
 * pathState, the operations return 0 for success or the system's own error code, and an IoFile
 * carries a HANDLE or a descriptor that the caller closes after a successful open.
 */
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

namespace {

#ifdef _WIN32

HANDLE handleOf(IoFile file) {
    return reinterpret_cast<HANDLE>(file);
}

// Must run right after the failed call, before another one changes the stored error. A stored 0
// would read as success, so it becomes a general failure.
int lastError() {
    const DWORD error = GetLastError();
    return error == 0 ? ERROR_GEN_FAILURE : static_cast<int>(error);
}

int resultOf(BOOL succeeded) {
    return succeeded ? 0 : lastError();
}

// A failed query counts as Missing. The directory test comes first, since a folder can carry the
// read-only attribute too. Blocked is a hidden or system file, which CREATE_ALWAYS refuses to
// replace when those attributes are not asked for.
PathState pathState(const char* path) {
    const DWORD attributes = GetFileAttributesA(path);
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        return PathState::Missing;
    }
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        return PathState::Other;
    }
    if ((attributes & FILE_ATTRIBUTE_READONLY) != 0) {
        return PathState::ReadOnly;
    }
    return (attributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)) != 0
               ? PathState::Blocked
               : PathState::Writable;
}

// FILE_ATTRIBUTE_NORMAL replaces the whole set, so read-only, hidden and system go in one call.
int makeWritable(const char* path) {
    return resultOf(SetFileAttributesA(path, FILE_ATTRIBUTE_NORMAL));
}

// Replace empties an existing file, New fails if the name is taken, and InPlace keeps the old
// bytes, so its writer has to cut the length itself.
DWORD dispositionOf(OpenMode mode) {
    switch (mode) {
    case OpenMode::Replace:
        return CREATE_ALWAYS;
    case OpenMode::New:
        return CREATE_NEW;
    case OpenMode::InPlace:
        break;
    }
    return OPEN_ALWAYS;
}

// Shared with every other program, as the save file always was.
constexpr DWORD shareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

int openFile(const char* path, OpenMode mode, IoFile& file) {
    const HANDLE handle = CreateFileA(path, GENERIC_WRITE, shareAll, nullptr, dispositionOf(mode),
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    file = reinterpret_cast<IoFile>(handle);
    return handle == INVALID_HANDLE_VALUE ? lastError() : 0;
}

int openRead(const char* path, IoFile& file) {
    const HANDLE handle = CreateFileA(path, GENERIC_READ, shareAll, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    file = reinterpret_cast<IoFile>(handle);
    return handle == INVALID_HANDLE_VALUE ? lastError() : 0;
}

// Success with got at 0 means the end of the file. A short read does not, so callers read on until
// they see 0.
int readSome(IoFile file, char* bytes, std::size_t capacity, std::size_t& got) {
    DWORD read = 0;
    const BOOL succeeded =
        ReadFile(handleOf(file), bytes, static_cast<DWORD>(capacity), &read, nullptr);
    got = read;
    return resultOf(succeeded);
}

int writeAll(IoFile file, const char* bytes, std::size_t count) {
    while (count > 0) {
        DWORD written = 0;
        if (!WriteFile(handleOf(file), bytes, static_cast<DWORD>(count), &written, nullptr)) {
            return lastError();
        }
        // A write that succeeds with no bytes would loop for ever, so it is reported as a full
        // disk.
        if (written == 0) {
            return ERROR_HANDLE_DISK_FULL;
        }
        bytes += written;
        count -= written;
    }
    return 0;
}

// SetEndOfFile cuts at the file pointer, so the pointer is moved to the wanted length first.
int setLength(IoFile file, std::size_t length) {
    LARGE_INTEGER at{};
    at.QuadPart = static_cast<LONGLONG>(length);
    if (!SetFilePointerEx(handleOf(file), at, nullptr, FILE_BEGIN)) {
        return lastError();
    }
    return resultOf(SetEndOfFile(handleOf(file)));
}

int flushFile(IoFile file) {
    return resultOf(FlushFileBuffers(handleOf(file)));
}

int closeFile(IoFile file) {
    return resultOf(CloseHandle(handleOf(file)));
}

int removeFile(const char* path) {
    return resultOf(DeleteFileA(path));
}

// Write-through makes the call wait until the move is on the disk. With no flags, the move fails
// if the target exists.
DWORD moveFlags(MoveMode mode) {
    switch (mode) {
    case MoveMode::ReplaceDurably:
        return MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH;
    case MoveMode::NoReplace:
        break;
    }
    return 0;
}

int moveFile(const char* from, const char* to, MoveMode mode) {
    return resultOf(MoveFileExA(from, to, moveFlags(mode)));
}

// There is no separate folder step here; the durable move asks for write-through itself.
int syncFolder() {
    return 0;
}

#else

int fdOf(IoFile file) {
    return static_cast<int>(file);
}

// Callers also pass -1 to turn errno into a result, so nothing that may change errno can come in
// between. A failure with errno 0 becomes EIO, so that it does not read as success.
int resultOf(int returned) {
    return returned == 0 ? 0 : (errno == 0 ? EIO : errno);
}

PathState pathState(const char* path) {
    struct stat status {};
    if (::stat(path, &status) != 0) {
        return PathState::Missing;
    }
    if (!S_ISREG(status.st_mode)) {
        return PathState::Other;
    }
    // Checked by the mode, so that it holds for root too, as the attribute does on Windows.
    return (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 ? PathState::ReadOnly
                                                                 : PathState::Writable;
}

// Adds the owner's write bit and keeps the rest: mode 0444 becomes 0644.
int makeWritable(const char* path) {
    struct stat status {};
    if (::stat(path, &status) != 0) {
        return resultOf(-1);
    }
    return resultOf(::chmod(path, status.st_mode | S_IWUSR));
}

// O_EXCL makes the open fail if the name is taken, so a New file never overwrites one. InPlace
// leaves out O_TRUNC, so the old bytes stay until they are written over.
int flagsOf(OpenMode mode) {
    switch (mode) {
    case OpenMode::Replace:
        return O_CREAT | O_TRUNC;
    case OpenMode::New:
        return O_CREAT | O_EXCL;
    case OpenMode::InPlace:
        break;
    }
    return O_CREAT;
}

int openFile(const char* path, OpenMode mode, IoFile& file) {
    const int fd = ::open(path, O_WRONLY | O_CLOEXEC | flagsOf(mode), 0666);
    file = fd;
    return fd < 0 ? resultOf(-1) : 0;
}

// A folder opens for reading natively but is no file to read: refused as Windows does.
int openRead(const char* path, IoFile& file) {
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    file = fd;
    if (fd < 0) {
        return resultOf(-1);
    }
    struct stat status {};
    if (::fstat(fd, &status) == 0 && S_ISDIR(status.st_mode)) {
        ::close(fd);
        // The descriptor is closed already, so the caller gets -1 and not a number that another
        // open may reuse.
        file = -1;
        return EISDIR;
    }
    return 0;
}

int readSome(IoFile file, char* bytes, std::size_t capacity, std::size_t& got) {
    ssize_t read = ::read(fdOf(file), bytes, capacity);
    // A signal can interrupt the read before any byte arrives; that is no failure, so it is tried
    // again.
    while (read < 0 && errno == EINTR) {
        read = ::read(fdOf(file), bytes, capacity);
    }
    got = read < 0 ? 0 : static_cast<std::size_t>(read);
    return read < 0 ? resultOf(-1) : 0;
}

int writeAll(IoFile file, const char* bytes, std::size_t count) {
    while (count > 0) {
        const ssize_t written = ::write(fdOf(file), bytes, count);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return written == 0 ? ENOSPC : resultOf(-1);
        }
        // A write may take only part of the bytes, so the loop goes on behind them. After an
        // error, the part written before it stays in the file.
        bytes += written;
        count -= static_cast<std::size_t>(written);
    }
    return 0;
}

int setLength(IoFile file, std::size_t length) {
    return resultOf(::ftruncate(fdOf(file), static_cast<off_t>(length)));
}

int flushFile(IoFile file) {
    return resultOf(::fsync(fdOf(file)));
}

// Not repeated after EINTR: on Linux the descriptor is released by then, and its number may belong
// to another file.
int closeFile(IoFile file) {
    return resultOf(::close(fdOf(file)));
}

int removeFile(const char* path) {
    return resultOf(::unlink(path));
}

int moveFile(const char* from, const char* to, MoveMode mode) {
    // rename replaces the target in one step but does not wait for the disk; here the durability
    // comes from the syncFolder call that follows the move.
    if (mode != MoveMode::NoReplace) {
        return resultOf(std::rename(from, to));
    }
    // A hard link takes the name only if it is free; the old name goes after.
    if (::link(from, to) != 0) {
        // Folders cannot be linked: a rename is the next best, once the name is seen free.
        if (errno != EPERM || ::access(to, F_OK) == 0) {
            return resultOf(-1);
        }
        return resultOf(std::rename(from, to));
    }
    return resultOf(::unlink(from));
}

// A new or moved name is durable only once its folder is flushed. This flushes the working
// directory, and the result is taken before close can change errno.
int syncFolder() {
    const int fd = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return resultOf(-1);
    }
    const int synced = resultOf(::fsync(fd));
    ::close(fd);
    return synced;
}

#endif

// Filled by position, so the order must match the fields of SaveIo; both platforms define the same
// twelve names.
const SaveIo systemIo = {pathState, makeWritable, openFile,  openRead,   readSome, writeAll,
                         setLength, flushFile,    closeFile, removeFile, moveFile, syncFolder};

} // namespace

// A changeable copy: replacing its entries redirects the callers' file work, while systemSaveIo
// still gives the system's own functions to restore.
SaveIo saveIo = systemIo;

const SaveIo& systemSaveIo() {
    return systemIo;
}

// For refusals decided without a failed system call, such as a read-only save file, which still
// need an error code to report.
int accessDeniedError() {
#ifdef _WIN32
    return ERROR_ACCESS_DENIED;
#else
    return EACCES;
#endif
}

// A full disk makes a save give up the temporary file and write in place, where other errors after
// that file is opened end it. On POSIX a used-up quota counts as full too.
bool isDiskFullError(int error) {
#ifdef _WIN32
    return error == ERROR_DISK_FULL || error == ERROR_HANDLE_DISK_FULL;
#else
    return error == ENOSPC || error == EDQUOT;
#endif
}
