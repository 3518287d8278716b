// The simulated script hook: registration, the native call protocol and frames.

#include "sim/hook.h"

#include "native/process_record.h"
#include "native/win32.h"
#include "sim/dispatch.h"
#include "sim/frame_hooks.h"
#include "sim/plugin_loader.h"
#include "sim/script_context.h"
#include "sim/trace_names.h"
#include "sim/win32_standins.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

namespace sim {
namespace {

// All the state of the hook in one object, shared by the test's side (runFrame, resetWorld) and
// the plug-in's side (the extern "C" functions).
struct Hook {
    World world;
    std::vector<HookEvent> events;
    HMODULE scriptModule = nullptr;
    ScriptEntry scriptEntry = nullptr;
    // Null until the first frame after a registration or restart; runFrame makes it and
    // dropContext destroys it.
    ScriptContext* context = nullptr;
    bool insideScript = false;
    std::vector<KeyboardHandler> keyboardHandlers;
    // The one call being collected or last made; nativeCall hands out a pointer into its results.
    Call call;
    bool callOpen = false;
    bool callRefused = false; // a fault while the call was collected: it is not run
};

// Built on first use, so it exists however early the plug-in registers.
Hook& hook() {
    static Hook instance;
    return instance;
}

// Ends the script thread only if a context was there, which pairs each endScriptThread with
// runFrame's startScriptThread; calling it twice does no harm.
void dropContext(Hook& h) {
    if (h.context != nullptr) {
        destroyScriptContext(h.context);
        h.context = nullptr;
        endScriptThread(h.world);
    }
}

// A new game process has none of the records the last game's Teller kept.
void dropProcessRecords() {
    for (const std::string& name : environmentNames()) {
        if (isProcessRecordName(name)) {
            // A null value deletes the variable.
            SetEnvironmentVariableA(name.c_str(), nullptr);
        }
    }
}

void protocolFault(Fault id, std::string detail = {}) {
    fault(hook().world, id, std::move(detail));
}

} // namespace

World& world() {
    return hook().world;
}

// The order matters. The plug-in is unloaded while its registrations and world still exist, and
// the events are cleared afterwards, so calls it makes on the way out leave no entry. The context
// goes before the world is replaced, because dropping it ends the script thread in the old one.
void resetWorld() {
    if (pluginLoaded()) {
        unloadPlugin();
    }
    Hook& h = hook();
    dropContext(h);
    h.events.clear();
    h.scriptModule = nullptr;
    h.scriptEntry = nullptr;
    h.keyboardHandlers.clear();
    h.callOpen = false;
    // Assigned in place, so a reference from world() stays valid and sees the new contents.
    h.world = World{};
    dropProcessRecords();
#ifndef _WIN32
    debugOutput().clear();
#endif
}

bool scriptRunning() {
    return hook().scriptEntry != nullptr;
}

bool runFrame() {
    Hook& h = hook();
    if (h.scriptEntry == nullptr) {
        return false;
    }
    // Made here and not at registration, so registering runs no script code and a restart need
    // only drop the context.
    if (h.context == nullptr) {
        h.context = createScriptContext(h.scriptEntry);
        startScriptThread(h.world);
    }
    World& w = h.world;
    ++w.frame;
    w.callsThisFrame = 0;
    if (!w.keepWholeTrace) {
        w.trace.clear();
    }
    // The serial counter is not set back with the records, so a value kept from the last frame
    // finds no record in this one.
    w.strings.clear();
    beginFrame(w);
    h.insideScript = true;
    // Runs the script until scriptWait yields, or until its entry returns, which gives false. The
    // flag around it is what nativeInit and scriptWait check.
    const bool yielded = resumeScript(h.context);
    h.insideScript = false;
    if (!yielded) {
        fault(w, Fault::ScriptReturned);
    }
    if (h.callOpen) {
        fault(w, Fault::YieldedWithCallOpen, nativeName(h.call.hash));
        // Closed here, or the next frame's first nativeInit would report the same call again as
        // InitWhileOpen.
        h.callOpen = false;
    }
    if (w.threads.removesAnyBlip) {
        fault(w, Fault::YieldedRemovingAnyBlip);
    }
    endFrame(w);
    // So false also means that the script's entry returned, not just that none is registered.
    return yielded;
}

void runFrames(int count) {
    for (int i = 0; i < count; ++i) {
        runFrame();
    }
}

// Keyboard handlers stay registered; only the script goes.
void stopScript() {
    Hook& h = hook();
    dropContext(h);
    h.scriptEntry = nullptr;
    h.scriptModule = nullptr;
}

// The entry is kept, so the next runFrame makes a new context and the script begins from its
// start.
void restartScript() {
    dropContext(hook());
}

void startNewGameSession(SessionPrompts prompts) {
    restartScript();
    freeEveryPrompt(hook().world, prompts == SessionPrompts::HandedToTheGame);
}

const std::vector<HookEvent>& hookEvents() {
    return hook().events;
}

KeyboardHandler keyboardHandler() {
    const auto& handlers = hook().keyboardHandlers;
    return handlers.empty() ? nullptr : handlers.back();
}

void sendKey(DWORD key, std::uint16_t repeats, std::uint8_t scanCode, BOOL isExtended,
             BOOL isWithAlt, BOOL wasDownBefore, BOOL isUpNow) {
    for (KeyboardHandler handler : hook().keyboardHandlers) {
        handler(key, repeats, scanCode, isExtended, isWithAlt, wasDownBefore, isUpNow);
    }
}

// Gives copies, which outlast the clearing of the trace. Unless keepWholeTrace is set, the trace
// reaches back only to the start of the latest frame.
std::vector<TraceEntry> callsOf(std::uint64_t hash) {
    std::vector<TraceEntry> found;
    for (const TraceEntry& entry : hook().world.trace) {
        if (entry.hash == hash) {
            found.push_back(entry);
        }
    }
    return found;
}

#ifdef _WIN32
std::vector<std::string> environmentNames() {
    std::vector<std::string> names;
    char* const block = GetEnvironmentStringsA();
    if (block == nullptr) {
        return names;
    }
    // The block is a run of null-terminated strings, and an empty one ends it.
    for (const char* entry = block; *entry != '\0'; entry += std::strlen(entry) + 1) {
        // Entries are NAME=value; the system's own hidden ones begin with '='.
        const char* equals = std::strchr(entry + 1, '=');
        // Searching from the second character keeps a leading '=' in the name: "=C:=C:\dir" gives
        // "=C:".
        names.emplace_back(entry, equals != nullptr ? equals : entry + std::strlen(entry));
    }
    FreeEnvironmentStringsA(block);
    return names;
}
#endif

} // namespace sim

using sim::hook;

// The hook's eight functions, as the plug-in imports them.
extern "C" {

void scriptRegister(HMODULE module, ScriptEntry entry) {
    auto& h = hook();
    h.events.push_back({"scriptRegister", module, reinterpret_cast<const void*>(entry)});
    if (h.scriptEntry != nullptr) {
        sim::protocolFault(sim::Fault::SecondScript);
    }
    h.scriptModule = module;
    h.scriptEntry = entry;
}

void scriptUnregister(HMODULE module) {
    auto& h = hook();
    h.events.push_back({"scriptUnregister", module, nullptr});
    // An unregistration by another module is logged as an event but leaves the script running.
    if (module == h.scriptModule && h.scriptEntry != nullptr) {
        sim::stopScript();
    }
}

void keyboardHandlerRegister(KeyboardHandler handler) {
    auto& h = hook();
    h.events.push_back(
        {"keyboardHandlerRegister", nullptr, reinterpret_cast<const void*>(handler)});
    h.keyboardHandlers.push_back(handler);
}

void keyboardHandlerUnregister(KeyboardHandler handler) {
    auto& h = hook();
    h.events.push_back(
        {"keyboardHandlerUnregister", nullptr, reinterpret_cast<const void*>(handler)});
    // Removes every copy, so a handler registered twice is gone after one call.
    std::erase(h.keyboardHandlers, handler);
}

void nativeInit(std::uint64_t hash) {
    auto& h = hook();
    if (!h.insideScript) {
        sim::protocolFault(sim::Fault::InitOutsideScript, sim::nativeName(hash));
    }
    if (h.callOpen) {
        sim::protocolFault(sim::Fault::InitWhileOpen, sim::nativeName(h.call.hash) + " is open");
    }
    // Whatever the last call returned is gone now, as in the game.
    h.call = sim::Call{};
    // Filled with a non-zero pattern, so a result that no native wrote does not pass for a
    // plausible 0 or for the last call's answer.
    std::fill(std::begin(h.call.results), std::end(h.call.results), 0xCCCCCCCCCCCCCCCCull);
    h.call.hash = hash;
    h.callOpen = true;
    h.callRefused = false;
}

void nativePush64(std::uint64_t slot) {
    auto& h = hook();
    if (!h.callOpen) {
        sim::protocolFault(sim::Fault::PushWithoutInit);
        return;
    }
    // One argument too many spoils the whole call: it stays open for nativeCall to close, but is
    // not dispatched.
    if (h.call.argCount == sim::maxArgs) {
        sim::protocolFault(sim::Fault::TooManyArguments, sim::nativeName(h.call.hash));
        h.callRefused = true;
        return;
    }
    h.call.args[h.call.argCount++] = slot;
}

// The pointer leads into the hook's own call record, so results must be read before the next
// nativeInit overwrites them. After a refused call they still hold the fill pattern.
std::uint64_t* nativeCall() {
    auto& h = hook();
    if (!h.callOpen) {
        sim::protocolFault(sim::Fault::CallWithoutInit);
        return h.call.results;
    }
    h.callOpen = false;
    if (!h.callRefused) {
        sim::dispatchCall(h.world, h.call);
    }
    return h.call.results;
}

void scriptWait(DWORD milliseconds) {
    auto& h = hook();
    if (!h.insideScript || h.context == nullptr) {
        sim::protocolFault(sim::Fault::WaitOutsideScript);
        return;
    }
    // The length is never waited out: any value yields for one frame.
    if (milliseconds != 0) {
        sim::protocolFault(sim::Fault::WaitNotZero, std::to_string(milliseconds) + " ms");
    }
    // Control goes back to runFrame. This returns when a later frame resumes the context, and
    // never if the context is dropped first.
    sim::yieldToGame(h.context);
}

} // extern "C"
