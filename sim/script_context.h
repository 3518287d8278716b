#pragma once
// The script's own context, as the hook runs it: a fiber on Windows, a thread
// handing a baton back and forth elsewhere. Only one side runs at any time.

#include "native/hook.h"

namespace sim {

// The script's stack and whatever switches to it; opaque to callers.
struct ScriptContext;

// A context that starts the entry on its first resume.
ScriptContext* createScriptContext(ScriptEntry entry);
// Runs the script until it yields; returns false if the script has returned.
bool resumeScript(ScriptContext* context);
// Called on the script's context: hands control back to the game.
void yieldToGame(ScriptContext* context);
// Drops the context; the script's stack is discarded without unwinding into it.
void destroyScriptContext(ScriptContext* context);

} // namespace sim
