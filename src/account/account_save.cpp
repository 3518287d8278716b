// Saving "Banking.dat": a temporary file moved over it in one step where the
// folder allows new files, else the file written in place; flushed to the disk
// only when the bytes differ from the last save that reached it.

#include "account/account.h"
#include "account/account_file.h"
#include "account/save_io.h"

#include <cstring>

namespace {

SaveOutcome failed(SaveOutcome outcome, SaveStep step, int error) {
    outcome.failedStep = step;
    outcome.error = error;
    return outcome;
}

// A leftover that Windows would refuse to replace is made plain first; whatever
// still stands in the way shows when the file is made.
void clearLeftoverTemp() {
    const PathState state = saveIo.pathState(saveTempFileName);
    if (state == PathState::ReadOnly || state == PathState::Blocked) {
        saveIo.makeWritable(saveTempFileName);
    }
}

SaveOutcome keepOriginalFirst(SaveOutcome outcome) {
    if (accountFile.keep == KeepOriginal::No) {
        return outcome;
    }
    const int error = keepOriginal(accountFile.keep, outcome.keptAs);
    if (error != 0) {
        return failed(outcome, SaveStep::KeepOriginal, error);
    }
    accountFile.keep = KeepOriginal::No;
    return outcome;
}

// The end of both ways of writing: a changed pair is flushed to the disk, then the
// file is closed; each fails at its own step, and the file is closed either way.
SaveOutcome flushAndClose(SaveOutcome outcome, IoFile file, SaveStep flushStep,
                          SaveStep closeStep) {
    int error = outcome.flushed ? saveIo.flush(file) : 0;
    if (error != 0) {
        saveIo.close(file);
        return failed(outcome, flushStep, error);
    }
    error = saveIo.close(file);
    return error != 0 ? failed(outcome, closeStep, error) : outcome;
}

SaveOutcome writeTemp(SaveOutcome outcome, IoFile file, const char* text, std::size_t length) {
    const int error = saveIo.write(file, text, length);
    if (error != 0) {
        saveIo.close(file);
        return failed(outcome, SaveStep::WriteTemp, error);
    }
    return flushAndClose(outcome, file, SaveStep::FlushTemp, SaveStep::CloseTemp);
}

SaveOutcome replaceWithTemp(SaveOutcome outcome) {
    outcome = keepOriginalFirst(outcome);
    if (outcome.failedStep != SaveStep::None) {
        return outcome;
    }
    const MoveMode mode = outcome.flushed ? MoveMode::ReplaceDurably : MoveMode::Replace;
    int error = saveIo.move(saveTempFileName, saveFileName, mode);
    if (error != 0) {
        return failed(outcome, SaveStep::Replace, error);
    }
    error = outcome.flushed ? saveIo.syncFolder() : 0;
    return error != 0 ? failed(outcome, SaveStep::SyncFolder, error) : outcome;
}

// Padded with blanks to the longest text, so that a file cut short before its old
// tail is trimmed still loads as the new pair: nothing after the second number counts.
SaveOutcome writeInPlace(SaveOutcome outcome, IoFile file, const char* text, std::size_t length) {
    char padded[accountTextCapacity + 1];
    std::memset(padded, ' ', sizeof padded);
    std::memcpy(padded, text, length);
    int error = saveIo.write(file, padded, sizeof padded);
    error = error != 0 ? error : saveIo.setLength(file, length);
    if (error != 0) {
        saveIo.close(file);
        return failed(outcome, SaveStep::WriteInPlace, error);
    }
    return flushAndClose(outcome, file, SaveStep::FlushInPlace, SaveStep::CloseInPlace);
}

SaveOutcome saveInPlace(SaveOutcome outcome, const char* text, std::size_t length) {
    outcome.way = SaveWay::InPlace;
    outcome = keepOriginalFirst(outcome);
    if (outcome.failedStep != SaveStep::None) {
        return outcome;
    }
    IoFile file = -1;
    const int error = saveIo.open(saveFileName, OpenMode::InPlace, file);
    if (error != 0) {
        return failed(outcome, SaveStep::OpenInPlace, error);
    }
    return writeInPlace(outcome, file, text, length);
}

SaveOutcome writeSave(SaveOutcome outcome, const char* text, std::size_t length) {
    if (saveIo.pathState(saveFileName) == PathState::ReadOnly) {
        return failed(outcome, SaveStep::ReadOnly, accessDeniedError());
    }
    clearLeftoverTemp();
    IoFile file = -1;
    const int error = saveIo.open(saveTempFileName, OpenMode::Replace, file);
    if (error != 0) {
        outcome.tempError = error;
        return saveInPlace(outcome, text, length);
    }
    outcome = writeTemp(outcome, file, text, length);
    if (outcome.failedStep == SaveStep::None) {
        outcome = replaceWithTemp(outcome);
    }
    if (outcome.failedStep != SaveStep::None && outcome.failedStep != SaveStep::SyncFolder) {
        saveIo.remove(saveTempFileName);
    }
    return outcome;
}

bool sameAsOnDisk(const char* text, std::size_t length) {
    return accountFile.onDiskKnown && accountFile.onDiskLength == length &&
           std::memcmp(accountFile.onDisk, text, length) == 0;
}

} // namespace

SaveOutcome saveAccount() {
    char text[accountTextCapacity];
    const std::size_t length = formatAccount(text, bankBalance, creditAmount);
    SaveOutcome outcome;
    outcome.flushed = !sameAsOnDisk(text, length);
    outcome = writeSave(outcome, text, length);
    if (outcome.failedStep != SaveStep::None) {
        // What the disk holds is no longer known for sure.
        accountFile.onDiskKnown = false;
    } else if (outcome.flushed) {
        accountFile.onDiskKnown = true;
        accountFile.onDiskLength = length;
        std::memcpy(accountFile.onDisk, text, length);
    }
    return outcome;
}
