// Keeping a save file that did not load cleanly, before a save replaces it.

#include "account/account_file.h"
#include "account/save_io.h"

#include <charconv>
#include <cstring>

namespace {

// "Banking.dat.bad" and ".2" up to ".9999": far more than any folder will hold.
constexpr int keptNameLimit = 9999;
char keptName[32];

const char* keptNameFor(int number) {
    const std::size_t length = std::strlen(keptFileName);
    std::memcpy(keptName, keptFileName, length);
    char* end = keptName + length;
    if (number > 1) {
        *end++ = '.';
        end = std::to_chars(end, keptName + sizeof keptName - 1, number).ptr;
    }
    *end = '\0';
    return keptName;
}

const char* firstFreeKeptName() {
    for (int number = 1; number <= keptNameLimit; ++number) {
        const char* name = keptNameFor(number);
        if (saveIo.pathState(name) == PathState::Missing) {
            return name;
        }
    }
    return nullptr;
}

int copyBytes(IoFile from, IoFile to) {
    char chunk[512];
    for (;;) {
        std::size_t got = 0;
        int error = saveIo.read(from, chunk, sizeof chunk, got);
        if (error != 0 || got == 0) {
            return error;
        }
        error = saveIo.write(to, chunk, got);
        if (error != 0) {
            return error;
        }
    }
}

// The copy is flushed: the save that follows may make the replaced file durable.
int copyOriginal(const char* name) {
    IoFile from = -1;
    int error = saveIo.openRead(saveFileName, from);
    if (error != 0) {
        return error;
    }
    IoFile to = -1;
    error = saveIo.open(name, OpenMode::New, to);
    if (error == 0) {
        error = copyBytes(from, to);
        error = error != 0 ? error : saveIo.flush(to);
        const int closed = saveIo.close(to);
        error = error != 0 ? error : closed;
        if (error != 0) {
            saveIo.remove(name);
        }
    }
    saveIo.close(from);
    return error;
}

} // namespace

int keepOriginal(KeepOriginal how, const char*& keptAs) {
    keptAs = nullptr;
    if (saveIo.pathState(saveFileName) == PathState::Missing) {
        return 0; // gone since it was loaded: nothing left to overwrite
    }
    const char* name = firstFreeKeptName();
    if (name == nullptr) {
        return accessDeniedError();
    }
    int error = copyOriginal(name);
    if (error != 0 && how == KeepOriginal::CopyOrMove) {
        error = saveIo.move(saveFileName, name, MoveMode::NoReplace);
    }
    if (error != 0) {
        return error;
    }
    // The kept name must be on the disk before the file it keeps is written over.
    error = saveIo.syncFolder();
    keptAs = error == 0 ? name : nullptr;
    return error;
}
