// The script context on Windows: a fiber, as the script hook runs scripts.

#include "sim/script_context.h"

#include <windows.h>

namespace sim {

struct ScriptContext {
    ScriptEntry entry = nullptr;
    void* fiber = nullptr;
    void* gameFiber = nullptr;
    bool returned = false;
};

namespace {

void WINAPI fiberMain(void* argument) {
    auto* context = static_cast<ScriptContext*>(argument);
    context->entry();
    context->returned = true;
    for (;;) {
        SwitchToFiber(context->gameFiber); // a fiber must never return
    }
}

// The game's own thread becomes a fiber once, the first time a script is resumed.
void* currentThreadAsFiber() {
    static void* gameFiber = nullptr;
    if (gameFiber == nullptr) {
        gameFiber = ConvertThreadToFiber(nullptr);
    }
    return gameFiber;
}

} // namespace

ScriptContext* createScriptContext(ScriptEntry entry) {
    auto* context = new ScriptContext;
    context->entry = entry;
    context->fiber = CreateFiber(0, fiberMain, context);
    return context;
}

bool resumeScript(ScriptContext* context) {
    if (context->returned) {
        return false;
    }
    context->gameFiber = currentThreadAsFiber();
    SwitchToFiber(context->fiber);
    return !context->returned;
}

void yieldToGame(ScriptContext* context) {
    SwitchToFiber(context->gameFiber);
}

void destroyScriptContext(ScriptContext* context) {
    DeleteFiber(context->fiber);
    delete context;
}

} // namespace sim
