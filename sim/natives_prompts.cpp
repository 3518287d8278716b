// Prompts: registration, the two switches, groups and completion queries.

#include "sim/controls.h"
#include "sim/dispatch.h"
#include "sim/game_strings.h"
#include "sim/sim.h"
#include "sim/trace_names.h"

#include <algorithm>
#include <string>

namespace sim {
namespace {

// Keeps the prompts that scripts register and checks each call on them against a prompt's life:
// begun, given text, mode and control, ended, then switched, grouped, queried or deleted. The
// lookups build on one another: findPrompt resolves the handle, ownPrompt adds ownership, and
// further helpers demand that registration is still open or already ended. Each returns null after
// recording a fault, so handlers need only test for null. Deleted handles are remembered in a set,
// so that using one later is told apart from using a handle that never existed.
bool deleted(const World& world, PromptId handle) {
    return world.visit.deletedPrompts.contains(handle);
}

void faultDeleted(World& world, const char* what, PromptId handle) {
    fault(world, Fault::DeletedPrompt,
          std::string(what) + ": " + hex32(static_cast<std::uint32_t>(handle)));
}

// Returns the held prompt or null, and records no fault. The pointer leads into the prompts
// container, so it must not be used after a prompt is added or erased.
SimPrompt* heldPrompt(World& world, PromptId handle) {
    // Handles are given out in steps of 7, so the handle usually says where its
    // prompt is; otherwise newest first (the current run's prompts are last).
    auto& prompts = world.visit.prompts;
    // Ensures the difference below is not negative before it is cast to an unsigned index.
    if (!prompts.empty() && handle >= prompts.front().handle) {
        const auto guess =
            static_cast<std::size_t>((handle - prompts.front().handle) / VisitWorld::promptStep);
        // The guess counts only if the handle there matches. With a first handle of 100, handle
        // 121 gives (121 - 100) / 7 = 3; handle 123 also gives 3 but does not match. After a
        // deletion, later prompts sit at lower indexes than their handles suggest, and the search
        // below finds them.
        if (guess < prompts.size() && prompts[guess].handle == handle) {
            return &prompts[guess];
        }
    }
    for (auto prompt = prompts.rbegin(); prompt != prompts.rend(); ++prompt) {
        if (prompt->handle == handle) {
            return &*prompt;
        }
    }
    return nullptr;
}

// Looks up the handle in argument 0; the caller's words in what go into the fault so that it tells
// which operation failed.
SimPrompt* findPrompt(World& world, const Call& call, const char* what) {
    const PromptId handle = argInt(call, 0);
    if (SimPrompt* prompt = heldPrompt(world, handle)) {
        return prompt;
    }
    if (deleted(world, handle)) {
        faultDeleted(world, what, handle);
    } else {
        fault(world, Fault::NoSuchPrompt,
              std::string(what) + ": " + hex32(static_cast<std::uint32_t>(handle)));
    }
    return nullptr;
}

// A prompt of a thread that still runs, other than the script's, is that
// script's: Teller may ask about it, never change it.
SimPrompt* ownPrompt(World& world, const Call& call, const char* what) {
    SimPrompt* prompt = findPrompt(world, call, what);
    // Both conditions are needed: a prompt left behind by a thread that has ended may be changed
    // by whoever finds it, which allows a later script to clean up.
    if (prompt != nullptr && prompt->owner != world.threads.script &&
        threadActive(world, prompt->owner)) {
        fault(world, Fault::OtherScriptsPrompt,
              std::string(what) + ": " + hex32(static_cast<std::uint32_t>(prompt->handle)) +
                  " of thread " + std::to_string(prompt->owner));
        return nullptr;
    }
    return prompt;
}

// Text, mode and control can be given only while the prompt is being registered.
SimPrompt* promptInRegistration(World& world, const Call& call, const char* what) {
    SimPrompt* prompt = ownPrompt(world, call, what);
    if (prompt != nullptr && prompt->registered) {
        fault(world, Fault::PromptAlreadyRegistered, what);
        return nullptr;
    }
    return prompt;
}

// Passes null through without a second fault, since the lookup that produced it has already
// recorded one.
SimPrompt* checkRegistered(World& world, SimPrompt* prompt, const char* what) {
    if (prompt != nullptr && !prompt->registered) {
        fault(world, Fault::PromptStillRegistering, what);
        return nullptr;
    }
    return prompt;
}

// Queries need a prompt whose registration has ended.
SimPrompt* registeredPrompt(World& world, const Call& call, const char* what) {
    return checkRegistered(world, findPrompt(world, call, what), what);
}

// Switches, groups and deletes need one of the script's own, or of a thread that has ended.
SimPrompt* changeablePrompt(World& world, const Call& call, const char* what) {
    return checkRegistered(world, ownPrompt(world, call, what), what);
}

// Reads argument 1 as a switch. A value such as 2 is faulted but still counts as on, so the caller
// always gets a usable answer.
bool onOff(World& world, const Call& call, const char* what) {
    const std::int32_t on = argInt(call, 1);
    if (on != 0 && on != 1) {
        fault(world, Fault::SwitchNotOnOff, std::string(what) + ": " + std::to_string(on));
    }
    return on != 0;
}

void registerBegin(World& world, Call& call) {
    // The next handle is tested before it is taken. Once the counter has left the range of prompt
    // handles, no prompt is made and the script gets 0.
    if (kindOfHandle(world.visit.nextPrompt) != HandleKind::Prompt) {
        fault(world, Fault::HandlesRunOut, "prompts");
        resultInt(call, 0);
        return;
    }
    SimPrompt prompt;
    // The running script becomes the owner, which is what ownPrompt later compares against.
    prompt.owner = world.threads.script;
    prompt.handle = takePromptHandle(world);
    world.visit.prompts.push_back(prompt);
    ++world.visit.pluginPromptsMade;
    resultInt(call, prompt.handle);
}

void setText(World& world, Call& call) {
    if (SimPrompt* prompt = promptInRegistration(world, call, "prompt text")) {
        // The string is resolved now and the result stored, so the prompt does not depend on the
        // game string afterwards.
        prompt->text = resolveGameString(world, call.args[1]);
    }
}

void setMode(World& world, Call& call, PromptMode mode) {
    SimPrompt* prompt = promptInRegistration(world, call, "prompt mode");
    if (prompt == nullptr) {
        return;
    }
    // A second mode is faulted but still replaces the first, as does one whose argument is not 1.
    if (prompt->mode != PromptMode::Unset) {
        fault(world, Fault::SecondPromptMode);
    }
    if (argInt(call, 1) != 1) {
        fault(world, Fault::PromptModeNotOne, std::to_string(argInt(call, 1)));
    }
    prompt->mode = mode;
}

void setHoldMode(World& world, Call& call) {
    setMode(world, call, PromptMode::Hold);
}

void setStandardMode(World& world, Call& call) {
    setMode(world, call, PromptMode::Standard);
}

// Stores the control's name, not its hash. If the hash names no control, the prompt's control
// stays as it was, and a prompt that never had one is then reported as incomplete when
// registration ends.
void setControl(World& world, Call& call) {
    SimPrompt* prompt = promptInRegistration(world, call, "prompt control");
    if (prompt == nullptr) {
        return;
    }
    const auto hash = static_cast<Hash>(argInt(call, 1));
    if (const char* name = controlName(hash)) {
        prompt->control = name;
        return;
    }
    // The hash may still be a known name that is not a control; if so, the fault shows the name
    // beside the hex value, otherwise the hex value alone.
    const char* asked = hashName(hash);
    fault(world, Fault::UnknownControl,
          asked != nullptr ? "\"" + std::string(asked) + "\" (" + hex32(hash) + ")" : hex32(hash));
}

void registerEnd(World& world, Call& call) {
    SimPrompt* prompt = promptInRegistration(world, call, "prompt registration end");
    if (prompt == nullptr) {
        return;
    }
    // An incomplete prompt is reported but its registration ends all the same, so later switches
    // and queries on it do not fault as still registering.
    if (prompt->text.empty() || prompt->mode == PromptMode::Unset || prompt->control.empty()) {
        fault(world, Fault::PromptIncomplete, hex32(static_cast<std::uint32_t>(prompt->handle)));
    }
    prompt->registered = true;
}

void setEnabled(World& world, Call& call) {
    if (SimPrompt* prompt = changeablePrompt(world, call, "first switch")) {
        // The switch value is read only once the prompt has been accepted, so a refused prompt
        // yields one fault and not two.
        prompt->enabled = onOff(world, call, "first switch");
    }
}

void setVisible(World& world, Call& call) {
    if (SimPrompt* prompt = changeablePrompt(world, call, "second switch")) {
        prompt->visible = onOff(world, call, "second switch");
    }
}

// Shared by the two completion natives. Asking with the wrong mode, such as the hold query on a
// standard prompt, answers 0 without a fault. It uses registeredPrompt, so prompts of other
// running scripts may be asked about too.
void completedQuery(World& world, Call& call, PromptMode mode) {
    const SimPrompt* prompt = registeredPrompt(world, call, "completion query");
    resultInt(call, prompt != nullptr && prompt->mode == mode && prompt->completedThisFrame);
}

void holdCompleted(World& world, Call& call) {
    completedQuery(world, call, PromptMode::Hold);
}

void standardCompleted(World& world, Call& call) {
    completedQuery(world, call, PromptMode::Standard);
}

void pedPromptGroup(World& world, Call& call) {
    for (const SimPed& ped : world.visit.peds) {
        // Both tests must hold: an entity that exists but is not a character has no group here,
        // and ends in the same fault as an unknown handle.
        if (ped.handle == argInt(call, 0) && ped.isPed) {
            resultInt(call, ped.promptGroup);
            return;
        }
    }
    fault(world, Fault::PromptGroupOfNonCharacter,
          hex32(static_cast<std::uint32_t>(argInt(call, 0))));
    resultInt(call, 0);
}

void setGroup(World& world, Call& call) {
    SimPrompt* prompt = changeablePrompt(world, call, "prompt group");
    // Checked whether or not the prompt was found, so one call can record two faults; a value
    // other than 0 does not stop the group from being set.
    if (argInt(call, 2) != 0) {
        fault(world, Fault::PromptGroupThirdArgument, std::to_string(argInt(call, 2)));
    }
    if (prompt != nullptr) {
        prompt->group = argInt(call, 1);
    }
}

// Like the game, false for a handle that names no prompt.
void isValid(World& world, Call& call) {
    const PromptId handle = argInt(call, 0);
    if (deleted(world, handle)) {
        faultDeleted(world, "prompt validity", handle);
    }
    // heldPrompt is used directly because findPrompt would fault on an unknown handle, which is a
    // legitimate question here. A deleted handle is faulted above and still answered with 0.
    resultInt(call, heldPrompt(world, handle) != nullptr ? 1 : 0);
}

void hasHoldMode(World& world, Call& call) {
    const SimPrompt* prompt = registeredPrompt(world, call, "hold mode query");
    resultInt(call, prompt != nullptr && prompt->mode == PromptMode::Hold ? 1 : 0);
}

void deletePrompt(World& world, Call& call) {
    const SimPrompt* prompt = changeablePrompt(world, call, "prompt delete");
    if (prompt == nullptr) {
        return;
    }
    // The handle is copied first because the erase destroys the prompt or moves others into its
    // place, leaving the pointer unfit to read.
    const PromptId handle = prompt->handle;
    std::erase_if(world.visit.prompts,
                  [handle](const SimPrompt& held) { return held.handle == handle; });
    // Without this entry, a later use of the handle would be reported as no such prompt instead of
    // a deleted one.
    world.visit.deletedPrompts.insert(handle);
}

// Kinds starting with P take the prompt handle as argument 0, where the lookups above expect it.
const NativeSpec natives[] = {
    {0x04F97DE45A519419, "_UI_PROMPT_REGISTER_BEGIN", "", registerBegin},
    {0x5DD02A8318420DD7, "_UI_PROMPT_SET_TEXT", "Pg", setText},
    {0x94073D5CA3F16B7B, "_UI_PROMPT_SET_HOLD_MODE", "Pi", setHoldMode},
    {0xCC6656799977741B, "_UI_PROMPT_SET_STANDARD_MODE", "Pi", setStandardMode},
    {0xB5352B7494A08258, "_UI_PROMPT_SET_CONTROL_ACTION", "Pi", setControl},
    {0xF7AA2696A22AD8B9, "_UI_PROMPT_REGISTER_END", "P", registerEnd},
    {0x8A0FB4D03A630D21, "_UI_PROMPT_SET_ENABLED", "Pi", setEnabled},
    {0x71215ACCFDE075EE, "_UI_PROMPT_SET_VISIBLE", "Pi", setVisible},
    {0xE0F65F0640EF0617, "_UI_PROMPT_HAS_HOLD_MODE_COMPLETED", "P", holdCompleted},
    {0x635CC82FA297A827, "_UI_PROMPT_IS_JUST_RELEASED", "P", standardCompleted},
    {0xB796970BD125FCE8, "_UI_PROMPT_GET_GROUP_ID_FOR_TARGET_ENTITY", "E", pedPromptGroup},
    {0x2F11D3A254169EA4, "_UI_PROMPT_SET_GROUP", "PRi", setGroup},
    {0x347469FBDD1589A9, "_UI_PROMPT_IS_VALID", "P", isValid},
    {0xB60C9F9ED47ABB76, "_UI_PROMPT_HAS_HOLD_MODE", "P", hasHoldMode},
    {0x00EDE88D4D13CF59, "_UI_PROMPT_DELETE", "P", deletePrompt},
};

} // namespace

std::span<const NativeSpec> promptNatives() {
    return natives;
}

} // namespace sim
