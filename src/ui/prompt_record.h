#pragma once
// The record of the bank's prompts registered in this process. The game keeps a
// prompt until it is deleted, with the switches its last frame set, when the
// script starts again or the hook unloads Teller and loads it again (a hot
// reload); each start of the script registers sixteen new ones, so the earlier
// run's are deleted first. A restarted script still holds their handles; a new
// copy of the module learns them from the record, which outlives the module.

#include "native/process_record.h"
#include "ui/prompt_table.h"

// The record: the game's id of the script thread that registered the prompts,
// then the sixteen handles, in table order.
inline constexpr ProcessRecord promptRecord{"TELLER_PROMPTS", 1 + promptCount};

// At start-up, before the prompts are registered: deletes the prompts of the run
// before, the handles this run still holds and those of the record, once their
// thread has ended and only if all sixteen are still the prompts Teller
// registered (each one valid, of its row's mode). If none is valid the game has
// freed them; if only some fit, the game has handed the handles to other prompts
// and none is touched. The handles are forgotten either way.
void removeEarlierPrompts();
// Records this thread and the handles now registered. Called once, when
// registration has ended: setting the variable may allocate.
void keepPromptRecord();
