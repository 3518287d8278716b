#include "ui/prompt_record.h"

#include "native/handle_record.h"
#include "ui/prompts.h"

static_assert(promptCount <= maxRecordedHandles, "a handle record holds every prompt");

namespace {

// A restarted script still holds its earlier handles, and its registration
// withdraws those itself; switching them here too would only repeat it.
bool heldByThisRun(PromptId prompt) {
    for (const PromptRow& row : promptTable) {
        if (*row.handle == prompt) {
            return true;
        }
    }
    return false;
}

bool listedBefore(const PromptId (&recorded)[promptCount], int index) {
    for (int i = 0; i < index; ++i) {
        if (recorded[i] == recorded[index]) {
            return true;
        }
    }
    return false;
}

} // namespace

void withdrawRecordedPrompts() {
    PromptId recorded[promptCount] = {};
    const int count = readHandleRecord(promptRecordVariable, recorded);
    for (int i = 0; i < count; ++i) {
        const PromptId prompt = recorded[i];
        if (prompt != 0 && !heldByThisRun(prompt) && !listedBefore(recorded, i)) {
            setPromptSwitches(prompt, false);
        }
    }
}

void keepPromptRecord() {
    PromptId registered[promptCount] = {};
    for (int i = 0; i < promptCount; ++i) {
        registered[i] = *promptTable[i].handle;
    }
    writeHandleRecord(promptRecordVariable, registered);
}
