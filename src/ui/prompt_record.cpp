/*
 * Clears away the prompts of an earlier run and records those of the present one.
 * removeEarlierPrompts gathers up to two sets, one from the prompt globals and one from the
 * process record, and settle deletes a set whole or leaves it whole. The globals are then zeroed
 * and the present thread noted, so registration has to follow that call, and keepPromptRecord has
 * to follow registration, when the globals hold the new handles.
 */
#include "ui/prompt_record.h"

#include "native/log.h"
#include "native/natives.h"
#include "ui/prompts.h"

#include <algorithm>
#include <iterator>

static_assert(1 + promptCount <= maxRecordValues, "a record holds the thread and every prompt");

namespace {

// The thread on which this module registered the prompts it holds.
std::int32_t registeringThread = 0;

// The prompts of a run before this one, and the thread that registered them.
struct EarlierPrompts {
    std::int32_t thread = 0;
    PromptId handles[promptCount] = {};
};

bool operator==(const EarlierPrompts& a, const EarlierPrompts& b) {
    return a.thread == b.thread &&
           std::equal(std::begin(a.handles), std::end(a.handles), std::begin(b.handles));
}

// How many recorded handles are still prompts, and how many of those have their row's mode.
struct Fit {
    int valid = 0;
    int ofTheirMode = 0;
};

// Searches only the rows above index, so the first of two equal handles counts and the second does
// not: with 7 in rows 0 and 1, row 0 gives false and row 1 true. A set with a repeated handle
// therefore never reaches the full count settle asks for.
bool listedBefore(const EarlierPrompts& earlier, int index) {
    return std::find(earlier.handles, earlier.handles + index, earlier.handles[index]) !=
           earlier.handles + index;
}

Fit fitOf(const EarlierPrompts& earlier) {
    Fit fit;
    for (int i = 0; i < promptCount; ++i) {
        const PromptId prompt = earlier.handles[i];
        // The validity test stands last, so the game is not asked about empty or repeated handles,
        // and the mode query below sees valid prompts only.
        if (prompt == 0 || listedBefore(earlier, i) || !promptValid(prompt)) {
            continue;
        }
        ++fit.valid;
        if (promptHasHoldMode(prompt) == (promptTable[i].mode == PromptMode::Hold)) {
            ++fit.ofTheirMode;
        }
    }
    return fit;
}

void logLeftRunning(std::int32_t thread) {
    LogLine line;
    line << "Left the prompts of script thread " << std::int64_t{thread}
         << " alone: that thread still runs (another copy of Teller?)";
    writeLog(line);
}

void logLeftInPart(const Fit& fit) {
    LogLine line;
    line << "Left the prompts of the run before alone: " << std::int64_t{fit.valid} << " of its "
         << std::int64_t{promptCount} << " handles name a prompt, " << std::int64_t{fit.ofTheirMode}
         << " of them of the mode Teller gave it, so the game has handed some to other prompts";
    writeLog(line);
}

void settle(const EarlierPrompts& earlier) {
    if (threadActive(earlier.thread)) {
        logLeftRunning(earlier.thread);
        return;
    }
    const Fit fit = fitOf(earlier);
    if (fit.valid == 0) {
        return; // the game has freed them all, as a new game session does
    }
    // ofTheirMode never exceeds valid, so this one comparison also demands that all handles are
    // nonzero, distinct and valid. With 16 valid and 15 of their mode, nothing is deleted.
    if (fit.ofTheirMode != promptCount) {
        logLeftInPart(fit);
        return;
    }
    for (PromptId prompt : earlier.handles) {
        deletePrompt(prompt);
    }
}

EarlierPrompts heldByThisModule() {
    EarlierPrompts held;
    held.thread = registeringThread;
    for (int i = 0; i < promptCount; ++i) {
        held.handles[i] = *promptTable[i].handle;
    }
    return held;
}

bool holdsAny(const EarlierPrompts& earlier) {
    return std::any_of(std::begin(earlier.handles), std::end(earlier.handles),
                       [](PromptId prompt) { return prompt != 0; });
}

bool takeRecord(EarlierPrompts& recorded) {
    std::int32_t values[1 + promptCount] = {};
    const TakenRecord taken = takeProcessRecord(promptRecord, values);
    logRecordNotTaken(promptRecord, taken);
    // Same layout as keepPromptRecord writes: the thread first, then the handles in table order.
    // The caller uses them only when this returns true.
    recorded.thread = values[0];
    std::copy(values + 1, std::end(values), recorded.handles);
    return taken.found == RecordFound::Taken;
}

} // namespace

void removeEarlierPrompts() {
    const std::int32_t thread = thisThreadId();
    // Copied before the globals and registeringThread are overwritten below.
    const EarlierPrompts held = heldByThisModule();
    EarlierPrompts recorded;
    const bool hasRecord = takeRecord(recorded);
    if (holdsAny(held)) {
        settle(held);
    }
    // A restarted script finds its own handles in the record too.
    if (hasRecord && !(holdsAny(held) && recorded == held)) {
        // Skipped when the record repeats the set just settled, which would otherwise be examined,
        // and perhaps logged, twice.
        settle(recorded);
    }
    dropProcessRecord(promptRecord);
    for (const PromptRow& row : promptTable) {
        *row.handle = 0;
    }
    registeringThread = thread;
}

void keepPromptRecord() {
    // The thread is the one removeEarlierPrompts noted; without that call first, 0 would be
    // recorded.
    std::int32_t values[1 + promptCount] = {registeringThread};
    for (int i = 0; i < promptCount; ++i) {
        values[1 + i] = *promptTable[i].handle;
    }
    keepProcessRecord(promptRecord, values);
}
