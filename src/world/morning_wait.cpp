/*
 * Runs the wait as a small state machine: beginning it takes the control, starts the fade and
 * leaves a record, and each later frame polls the screen until it is dark, the player is dead or
 * the frames run out. All endings go through endFade, which brings back the screen and the control
 * and drops the record. A fade that outlives its run is found at start-up through either the
 * process record or the flag in memory.
 */
#include "world/morning_wait.h"

#include "native/invoke.h"
#include "native/log.h"

namespace {

// The copy in memory covers a restart of the script even when the variable
// could not be set.
bool fadeUnderWay = false;

void setPlayerControl(PlayerId player, bool on) {
    callVoid(native::SetPlayerControl, player, on, 0, false);
}

// The record holds no values, so the list is empty: its presence alone says that a fade is under
// way.
void keepFadeRecord() {
    fadeUnderWay = true;
    keepProcessRecord(waitFadeRecord, {});
}

void dropFadeRecord() {
    fadeUnderWay = false;
    dropProcessRecord(waitFadeRecord);
}

// The screen comes back and the player may move again.
void endFade(MorningWait& wait, PlayerId player) {
    callVoid(native::ScreenFadeIn, waitFadeInMilliseconds);
    setPlayerControl(player, true);
    wait.fading = false;
    dropFadeRecord();
}

// Another script may have faded the screen in: the control comes back anyway.
void giveUp(MorningWait& wait, PlayerId player) {
    endFade(wait, player);
    LogLine line;
    line << "Waiting until morning: the screen did not go dark in "
         << std::int64_t{waitGiveUpFrames}
         << " frames, so the wait is given up; the clock stays as it is";
    writeLog(line);
}

LogLine& appendHour(LogLine& line, std::int32_t hour) {
    return line << std::int64_t{hour} << ":00";
}

} // namespace

void beginMorningWait(MorningWait& wait, PlayerId player, std::int32_t fromHour,
                      std::int32_t openHour) {
    setPlayerControl(player, false);
    callVoid(native::ScreenFadeOut, waitFadeOutMilliseconds);
    wait.fading = true;
    wait.fromHour = fromHour;
    // The count restarts here, so a second wait has its full allowance of frames.
    wait.framesWaited = 0;
    keepFadeRecord();
    LogLine line;
    line << "Waiting until morning: the banks are closed in the hour of ";
    appendHour(line, fromHour) << "; the clock moves on to ";
    appendHour(line, openHour) << " once the screen is dark";
    writeLog(line);
}

void continueMorningWait(MorningWait& wait, PlayerId player, std::int32_t openHour,
                         bool playerDead) {
    if (!wait.fading) {
        return;
    }
    // Tested before the screen, so a death seen on the very frame the screen turns dark still
    // leaves the clock alone.
    if (playerDead) {
        endFade(wait, player);
        LogLine line;
        line << "The player died while waiting until morning: the screen fades in, the control "
                "is given back and the clock stays as it is";
        writeLog(line);
        return;
    }
    if (callInt(native::ScreenFadedOut) == 0) {
        // The count rises before the comparison, so the 600th frame found not dark is the one that
        // gives up.
        if (++wait.framesWaited >= waitGiveUpFrames) {
            giveUp(wait, player);
        }
        return;
    }
    // The clock moves before the fade in starts, so the jump in time happens behind a dark screen.
    callVoid(native::AdvanceClockTimeTo, openHour, 0, 0);
    endFade(wait, player);
}

void endLeftoverWaitFade(PlayerId player) {
    const TakenRecord taken = takeProcessRecord(waitFadeRecord, {});
    logRecordNotTaken(waitFadeRecord, taken);
    // Either sign is enough; only when both are absent was no fade left behind.
    if (taken.found != RecordFound::Taken && !fadeUnderWay) {
        return;
    }
    // A throwaway state, since endFade needs one to clear. Dropping the record there keeps the
    // next start-up from ending the same fade again.
    MorningWait wait{true, 0, 0};
    endFade(wait, player);
    LogLine line;
    line << "The run before ended while waiting until morning: the screen fades in and the "
            "control is given back, the clock as it is";
    writeLog(line);
}
