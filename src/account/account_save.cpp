// Saving "Banking.dat": a temporary file moved over it in one step where the
// folder allows new files and the disk has room for them, else the file written
// in place.
//
// Every save that writes is flushed to the disk, file and folder, and a pair that
// Banking.dat still holds as this run last saved it is not written at all. Writing
// the same pair again without a flush would not be free: where a move may reach
// the disk before the bytes it names (XFS does so; Windows promises no order), the
// unflushed copy of an unchanged pair would replace the flushed one, and a power
// cut would leave an empty file that loads as $0. Reading the file back costs less
// than writing it, and shows a file that was removed, emptied or edited since.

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

// Whether Banking.dat holds exactly these bytes: one more than them is read, so
// that a longer file shows too.
bool fileHolds(const char* text, std::size_t length) {
    IoFile file = -1;
    if (saveIo.openRead(saveFileName, file) != 0) {
        return false;
    }
    char held[accountTextCapacity + 1];
    std::size_t total = 0;
    int error = 0;
    for (std::size_t got = 1; error == 0 && got != 0 && total < sizeof held; total += got) {
        got = 0;
        error = saveIo.read(file, held + total, sizeof held - total, got);
    }
    saveIo.close(file);
    return error == 0 && total == length && std::memcmp(held, text, length) == 0;
}

bool pairChanged(const char* text, std::size_t length) {
    const bool savedLast = accountFile.onDiskKnown && accountFile.onDiskLength == length &&
                           std::memcmp(accountFile.onDisk, text, length) == 0;
    return !savedLast || !fileHolds(text, length);
}

// A leftover that Windows would refuse to replace is made plain first; whatever
// still stands in the way shows when the file is made.
void clearLeftoverTemp() {
    const PathState state = saveIo.pathState(saveTempFileName);
    if (state == PathState::ReadOnly || state == PathState::Blocked) {
        saveIo.makeWritable(saveTempFileName);
    }
}

// The first save after a load that did not take the whole file in keeps it first.
int keepOriginalFirst(SaveOutcome& outcome) {
    if (accountFile.keep == KeepOriginal::No) {
        return 0;
    }
    const int error = keepOriginal(accountFile.keep, outcome.keptAs);
    if (error == 0) {
        // Kept aside, the original is no longer there to be read again.
        accountFile.keep = KeepOriginal::No;
        accountFile.readAgain = false;
    }
    return error;
}

// Gives up the temporary file: none could be made, or the disk has no room for
// it; the save then goes in place.
SaveOutcome giveUpTemp(SaveOutcome outcome, int error) {
    outcome.tempError = error;
    return outcome;
}

// A failure before the move: the temporary file is removed and Banking.dat is as
// it was. A full disk gives the temporary way up, its space given back first.
SaveOutcome failedBeforeTheMove(SaveOutcome outcome, SaveStep step, int error) {
    saveIo.remove(saveTempFileName);
    return isDiskFullError(error) ? giveUpTemp(outcome, error) : failed(outcome, step, error);
}

// Through the temporary file, in the order its steps reach the disk.
SaveOutcome saveThroughTemp(SaveOutcome outcome, const char* text, std::size_t length) {
    clearLeftoverTemp();
    IoFile file = -1;
    int error = saveIo.open(saveTempFileName, OpenMode::Replace, file);
    if (error != 0) {
        return giveUpTemp(outcome, error);
    }
    error = saveIo.write(file, text, length);
    if (error != 0) {
        saveIo.close(file);
        return failedBeforeTheMove(outcome, SaveStep::WriteTemp, error);
    }
    error = saveIo.flush(file);
    if (error != 0) {
        saveIo.close(file);
        return failedBeforeTheMove(outcome, SaveStep::FlushTemp, error);
    }
    error = saveIo.close(file);
    if (error != 0) {
        return failedBeforeTheMove(outcome, SaveStep::CloseTemp, error);
    }
    error = keepOriginalFirst(outcome);
    if (error != 0) {
        return failedBeforeTheMove(outcome, SaveStep::KeepOriginal, error);
    }
    error = saveIo.move(saveTempFileName, saveFileName, MoveMode::ReplaceDurably);
    if (error != 0) {
        return failedBeforeTheMove(outcome, SaveStep::Replace, error);
    }
    // Banking.dat holds the new pair; a failed sync leaves its name perhaps not yet durable.
    error = saveIo.syncFolder();
    return error != 0 ? failed(outcome, SaveStep::SyncFolder, error) : outcome;
}

// In place, in the order its steps reach the disk. Until the write Banking.dat is
// as it was; from then on it holds the new text, the old one or (cut short) the
// new text and blanks: the text is padded with blanks to the longest text a save
// writes before it is cut to length, and blanks after the numbers count for
// nothing, so no old number outlives the write. A failure
// closes the file; there is nothing else to clean up.
SaveOutcome saveInPlace(SaveOutcome outcome, const char* text, std::size_t length) {
    outcome.way = SaveWay::InPlace;
    int error = keepOriginalFirst(outcome);
    if (error != 0) {
        return failed(outcome, SaveStep::KeepOriginal, error);
    }
    IoFile file = -1;
    error = saveIo.open(saveFileName, OpenMode::InPlace, file);
    if (error != 0) {
        return failed(outcome, SaveStep::OpenInPlace, error);
    }
    char padded[accountTextCapacity + 1];
    std::memset(padded, ' ', sizeof padded);
    std::memcpy(padded, text, length);
    error = saveIo.write(file, padded, sizeof padded);
    error = error != 0 ? error : saveIo.setLength(file, length);
    if (error != 0) {
        saveIo.close(file);
        return failed(outcome, SaveStep::WriteInPlace, error);
    }
    error = saveIo.flush(file);
    if (error != 0) {
        saveIo.close(file);
        return failed(outcome, SaveStep::FlushInPlace, error);
    }
    error = saveIo.close(file);
    return error != 0 ? failed(outcome, SaveStep::CloseInPlace, error) : outcome;
}

// A read-only Banking.dat is never written, in either way.
SaveOutcome writeSave(SaveOutcome outcome, const char* text, std::size_t length) {
    if (saveIo.pathState(saveFileName) == PathState::ReadOnly) {
        return failed(outcome, SaveStep::ReadOnly, accessDeniedError());
    }
    outcome = saveThroughTemp(outcome, text, length);
    return outcome.tempError != 0 ? saveInPlace(outcome, text, length) : outcome;
}

void rememberOnDisk(const SaveOutcome& outcome, const char* text, std::size_t length) {
    accountFile.onDiskKnown = outcome.failedStep == SaveStep::None;
    accountFile.onDiskLength = length;
    std::memcpy(accountFile.onDisk, text, length);
}

} // namespace

SaveOutcome saveAccount() {
    SaveOutcome outcome;
    if (accountFile.readAgain) {
        outcome.readAgain = true;
        outcome.reading = readAccountAgain();
    }
    char text[accountTextCapacity];
    const std::size_t length = formatAccount(text, bankBalance, creditAmount, interestDueDay);
    outcome.pairChanged = pairChanged(text, length);
    if (!outcome.pairChanged) {
        return outcome;
    }
    outcome = writeSave(outcome, text, length);
    // After a failure, what the disk holds is no longer known for sure.
    rememberOnDisk(outcome, text, length);
    return outcome;
}
