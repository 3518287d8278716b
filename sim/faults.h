#pragma once
// Everything the simulated game refuses, written once: each fault's id and what
// it means. A fault is raised by its id with the detail of the case (the native,
// the handle, the hash, the name); the world keeps the ids raised, so tests
// assert ids and people read the message with its detail.
//
// Adding a fault is one line here, in the group of its part of the game, and its
// row in the misuse table of tests/unit/sim_faults_test.cpp (a test that fails to
// build until every fault has its row there, in the order of this list).

#include <cstdint>
#include <string>
#include <vector>

// One fault a line: its id and its message.
#define SIM_FAULTS(X)                                                                              \
    /* Every native call, as it is dispatched. */                                                  \
    X(UnknownNative, "a native the game does not know")                                            \
    X(ArgumentCount, "a native given the wrong number of arguments")                               \
    X(HighHalfSet, "a 32-bit argument with its high half set")                                     \
    X(NullText, "a text argument that is null")                                                    \
    X(NotAGameString, "an argument that is not a game string of this frame")                       \
    X(WrongHandleKind, "a handle where the game expects a handle of another kind")                 \
    X(HandlesRunOut, "the game has no handle of this kind left to give out")                       \
    /* The hook's protocol: registration, native calls and yields. */                              \
    X(SecondScript, "a second script was registered")                                              \
    X(InitOutsideScript, "nativeInit outside the script's context")                                \
    X(InitWhileOpen, "nativeInit while a native call is still open")                               \
    X(PushWithoutInit, "nativePush64 without nativeInit")                                          \
    X(TooManyArguments, "more than 32 arguments for one native call")                              \
    X(CallWithoutInit, "nativeCall without nativeInit")                                            \
    X(WaitOutsideScript, "scriptWait outside the script's context")                                \
    X(WaitNotZero, "scriptWait with a time other than 0")                                          \
    X(ScriptReturned, "the script returned instead of yielding")                                   \
    X(YieldedWithCallOpen, "the script yielded with a native call still open")                     \
    X(YieldedRemovingAnyBlip,                                                                      \
      "the script yielded still allowed to remove the blips of any script")                        \
    X(ThreadIdOutsideScript, "the thread id asked outside the script's thread")                    \
    X(ThreadActiveSecondArgument, "IS_THREAD_ACTIVE given a second argument other than false")     \
    /* The player, positions and game strings. */                                                  \
    X(UnknownEntity, "position asked for an entity the game does not have")                        \
    X(VarStringForm, "var-string called in a form the game does not know")                         \
    /* Prompts. */                                                                                 \
    X(NoSuchPrompt, "a prompt native given a handle no prompt has")                                \
    X(PromptAlreadyRegistered,                                                                     \
      "text, mode or control given after the prompt's registration ended")                         \
    X(PromptStillRegistering, "a switch, group or query on a prompt still being registered")       \
    X(SwitchNotOnOff, "a prompt switched with a value other than 0 or 1")                          \
    X(SecondPromptMode, "a prompt given a second mode")                                            \
    X(PromptModeNotOne, "a prompt mode set with a value other than 1")                             \
    X(UnknownControl, "a prompt given a control the game does not have (the game's controls are "  \
                      "listed in sim/controls.cpp)")                                               \
    X(PromptIncomplete, "a prompt's registration ended without text, mode or control")             \
    X(PromptGroupOfNonCharacter, "a prompt group asked of something that is not a character")      \
    X(PromptGroupThirdArgument, "a prompt group set with a third argument other than 0")           \
    X(DeletedPrompt, "a prompt native given the handle of a prompt the script deleted")            \
    X(OtherScriptsPrompt,                                                                          \
      "a prompt of another script's thread that still runs changed or deleted")                    \
    /* Characters, tasks and speech. */                                                            \
    X(NotThePlayer, "a task or a line given to a character other than the player")                 \
    X(TaskListAlreadyOpen, "a task list opened while another is open")                             \
    X(TaskListNotOpen, "closing a task list that is not open")                                     \
    X(TaskListNotReady, "a task list handed to a character that is unknown or still open")         \
    X(TaskListNotHeld, "releasing a task list the game does not hold")                             \
    /* Cash and death. */                                                                          \
    X(CashOverflow, "the player's cash no longer fits the game's 32-bit count")                    \
    X(GiveCashSecondArgument, "cash given with a second argument other than 1")                    \
    X(NegativeCashTake, "asked to take a negative amount of cash")                                 \
    X(OtherPlayersDeath, "death asked for a player other than the player")                         \
    X(OtherPlayersControl, "player control set for a player other than the player")                \
    X(ControlNotOnOff, "player control set with a value other than true or false")                 \
    X(ControlFlags, "player control set with flags other than 0 and false")                        \
    /* The screen. */                                                                              \
    X(NegativeFadeDuration, "a screen fade given a negative duration")                             \
    /* The clock, doors and blips. */                                                              \
    X(UnknownDoor, "door state set for a door the game does not know")                             \
    X(BlipNeverMade, "a blip native given a handle the game never made")                           \
    X(RemoveBlipWithoutAddress, "remove blip given no address of a blip handle")                   \
    X(LiveScriptsBlipRemoved, "a blip of another script's thread that still runs removed")         \
    X(OtherThreadsBlipRemoved,                                                                     \
      "a blip of another thread removed without leave to remove the blips of any script")          \
    /* The HUD. */                                                                                 \
    X(UnknownTextureDictionary, "a texture dictionary the game does not have")                     \
    /* The transaction feed. */                                                                    \
    X(FeedDurationRecord, "a feed toast's duration record not as the game's transaction toasts "   \
                          "fill it")                                                               \
    X(FeedDataRecord, "a feed toast's data record not as the game's transaction toasts fill it")

namespace sim {

struct World;

// Every fault the simulated game can raise, in the order of the list above.
enum class Fault : std::uint16_t {
#define SIM_FAULT_ID(id, message) id,
    SIM_FAULTS(SIM_FAULT_ID)
#undef SIM_FAULT_ID
};

// How many faults the list has.
constexpr int faultCount = 0
#define SIM_FAULT_ONE(id, message) +1
    SIM_FAULTS(SIM_FAULT_ONE)
#undef SIM_FAULT_ONE
    ;

// One fault as the world keeps it.
struct RaisedFault {
    Fault id = Fault::UnknownNative; // which fault
    std::uint64_t frame = 0;         // the frame it was raised in
    std::string detail;              // the native, handle, hash or name concerned; may be empty
};

// The fault's id as written in the list: "UnknownNative".
const char* faultName(Fault id);
// What the fault means: "a native the game does not know".
const char* faultMessage(Fault id);
// The message and its detail, as a person reads it: "a native the game does not know: 0x...".
std::string faultText(const RaisedFault& fault);

// Records something the real game would not accept; a test fails on it. The
// detail is made only on a fault, never on a call the game accepts.
void fault(World& world, Fault id, std::string detail = {});
// The ids of the faults raised since the world was made, in order.
std::vector<Fault> faultIds(const World& world);

} // namespace sim
