// The script context on Linux: a thread that runs only while it holds the baton.

#include "sim/script_context.h"

#include <condition_variable>
#include <mutex>
#include <pthread.h>

namespace sim {

// The mutex guards the three flags after it, and scriptsTurn is the baton. The started flag is
// used on the game's side only.
struct ScriptContext {
    ScriptEntry entry = nullptr;
    pthread_t thread{};
    bool started = false;
    std::mutex mutex;
    std::condition_variable turnChanged;
    bool scriptsTurn = false;
    bool stopping = false;
    bool returned = false;
};

namespace {

// The caller must hold the lock. Because the wait tests the flag, a turn given before the wait
// began is not lost.
void waitForTurn(ScriptContext* context, std::unique_lock<std::mutex>& lock) {
    context->turnChanged.wait(lock, [context] { return context->scriptsTurn; });
    if (context->stopping) {
        lock.unlock();
        pthread_exit(nullptr); // the game drops the script here; nothing runs after
    }
}

void* scriptThread(void* argument) {
    auto* context = static_cast<ScriptContext*>(argument);
    {
        // The inner scope releases the mutex before the entry runs; otherwise the first yield
        // would lock it a second time on the same thread and hang.
        std::unique_lock lock(context->mutex);
        waitForTurn(context, lock);
    }
    context->entry();
    std::lock_guard lock(context->mutex);
    // Set together with the baton under one lock, so the waking game side sees the return and not
    // an ordinary yield.
    context->returned = true;
    context->scriptsTurn = false;
    context->turnChanged.notify_all();
    return nullptr;
}

} // namespace

ScriptContext* createScriptContext(ScriptEntry entry) {
    auto* context = new ScriptContext;
    context->entry = entry;
    return context;
}

// The call in which the script finishes already returns false, and later ones return false without
// waiting.
bool resumeScript(ScriptContext* context) {
    if (!context->started) {
        context->started = true;
        pthread_create(&context->thread, nullptr, scriptThread, context);
    }
    std::unique_lock lock(context->mutex);
    if (context->returned) {
        return false;
    }
    context->scriptsTurn = true;
    context->turnChanged.notify_all();
    context->turnChanged.wait(lock, [context] { return !context->scriptsTurn; });
    return !context->returned;
}

void yieldToGame(ScriptContext* context) {
    std::unique_lock lock(context->mutex);
    context->scriptsTurn = false;
    context->turnChanged.notify_all();
    waitForTurn(context, lock);
}

// Call this from the game's side, as it joins the script's thread. A script waiting for its turn
// wakes, sees stopping and exits; one that has returned is just joined; one never resumed has no
// thread. The context is deleted last because the thread uses its mutex until it ends.
void destroyScriptContext(ScriptContext* context) {
    if (context->started) {
        {
            std::lock_guard lock(context->mutex);
            context->stopping = true;
            context->scriptsTurn = true;
            context->turnChanged.notify_all();
        }
        pthread_join(context->thread, nullptr);
    }
    delete context;
}

} // namespace sim
