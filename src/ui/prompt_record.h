#pragma once
// The record of the bank's prompts registered in this process. The game keeps a
// prompt, with the switches its last frame set, when the hook unloads Teller and
// loads it again (a hot reload); the new copy starts with empty handles and could
// not withdraw the old copy's prompts, which would stay offered beside its own.
// So the handles are kept in an environment variable of the process, which
// outlives the module.

// The process environment variable that holds the sixteen handles, in table order.
constexpr const char* promptRecordVariable = "TELLER_PROMPTS";

// Turns both switches off on every recorded prompt this run does not hold, as a
// restarted script withdraws its own earlier prompts. Called at start-up, before
// the prompts are registered.
void withdrawRecordedPrompts();
// Records the handles now registered. Called once, when registration has ended:
// setting the variable may allocate.
void keepPromptRecord();
