// The simulated game refuses what the real game would not accept. One row for
// each fault of sim/faults.h, in its order: the misuse, done as a plug-in would
// do it (native calls, most on the script's context), and the fault it raises.
// A fault added to the list without its row here fails to build.

#include "account/transactions.h"
#include "native/feed.h"
#include "native/invoke.h"
#include "native/natives.h"
#include "sim/bank_counters.h"
#include "sim/dispatch.h"
#include "sim/game_strings.h"
#include "sim/player.h"
#include "support/fixture.h"
#include "ui/counter_menu.h"
#include "ui/hud.h"
#include "ui/prompts.h"
#include "world/bank_sites.h"
#include "world/morning_wait.h"

#include <gmock/gmock.h>

#include <array>
#include <limits>
#include <ostream>

using sim::Fault;
using sim::HandleKind;
using sim::handleOf;

namespace {

// Where a misuse is done: on the script's context, where natives may be called,
// or from the game's side of the hook.
enum class Where { OnScript, Outside };

struct Misuse {
    Fault fault;   // what it must raise, and nothing else
    Where where;   // where it is done
    // A plain function pointer, so rows can use lambdas without captures and the table can be a
    // compile-time constant. Whatever a misuse needs it must create itself or take from the
    // simulated world.
    void (*act)(); // the misuse
};

void PrintTo(const Misuse& misuse, std::ostream* out) {
    *out << sim::faultName(misuse.fault);
}

// Handles of the right kind that the game never gave out.
constexpr Entity strangerPed = handleOf(HandleKind::Character, 0x7FFF);
constexpr PromptId strangerPrompt = handleOf(HandleKind::Prompt, 0x7FFF);
constexpr BlipId strangerBlip = handleOf(HandleKind::Blip, 0x7FFF);
// Only handed to ReleaseTaskList in a row that opens no list, so the script cannot be holding it.
constexpr std::int32_t firstTaskList = handleOf(HandleKind::TaskList, 0x6000);

HMODULE anyModule() {
    // The address of a static serves as a module handle: it is not null and stays the same on each
    // call. Nothing here reads through it.
    static int module;
    return reinterpret_cast<HMODULE>(&module);
}

// A toast's two records as the game's transaction toasts fill them, which a
// misuse then spoils in one slot.
struct ToastRecords {
    // Each slot is 64 bits wide, and the native receives the two arrays by address, so their
    // lengths and order are part of the call.
    std::uint64_t duration[4];
    std::uint64_t data[7];
};

// Builds records that are right in every slot, so that after one slot is changed the fault can
// only come from that slot. The text is a game string, which the game forgets at the end of the
// frame, so the toast has to be posted in the frame that built it.
ToastRecords loanToast() {
    const GameString text = callString(native::VarString, 2, "MISSION_COMPLETE_LOAN_FEED", 300);
    return ToastRecords{
        {toSlot(450), toSlot("Transaction_Feed_Sounds"), toSlot("Transaction_Negative"), 0},
        {0, toSlot(text), toSlot("itemtype_textures"), toSlot(hashOf("ITEMTYPE_BANK_DEBT")), 0,
         toSlot(hashOf("COLOR_PURE_WHITE")), 0}};
}

void postToast(ToastRecords& records) {
    callInt(native::FeedToastRight, records.duration, records.data, true);
}

void idle() {
    // A script may not return, which is a fault of its own, so it waits here for good and gives up
    // control once per frame. The wait has to be 0, as any other value is a fault too.
    for (;;) {
        scriptWait(0);
    }
}

// The one script here that does return, for the ScriptReturned row.
void returnAtOnce() {}

// Leaves the registration open, for rows that misuse a prompt before PromptRegisterEnd.
PromptId promptBeingRegistered() {
    return callInt(native::PromptRegisterBegin);
}

// Gives the prompt a text, one mode and a control before ending the registration, since ending it
// without them raises PromptIncomplete. Rows that need a finished prompt can then raise their own
// fault alone.
PromptId registeredPrompt() {
    const PromptId prompt = promptBeingRegistered();
    callVoid(native::PromptSetText, prompt, literalString("Ring the bell"));
    callVoid(native::PromptSetStandardMode, prompt, 1);
    callVoid(native::PromptSetControlAction, prompt, sim::gameHash("INPUT_JUMP"));
    callVoid(native::PromptRegisterEnd, prompt);
    return prompt;
}

std::int32_t closedTaskList() {
    std::int32_t list = 0;
    // The native writes the new handle through the pointer, so the list is passed by address here
    // and by value when it is closed.
    callVoid(native::OpenTaskList, &list);
    callVoid(native::CloseTaskList, list);
    return list;
}

// The size comes from the fault list. A row too many does not compile, and a row too few leaves a
// zeroed entry at the end, which everyFaultHasItsRow catches. Each misuse must be correct in every
// other way, because the test accepts exactly one fault.
constexpr std::array<Misuse, sim::faultCount> misuses{{
    {Fault::UnknownNative, Where::OnScript, [] { invokeNative(0x1234567812345678ull); }},
    {Fault::ArgumentCount, Where::OnScript, [] { invokeNative(native::PlayerPedId, 1); }},
    {Fault::HighHalfSet, Where::OnScript,
     [] { invokeNative(native::PlayerIsDead, std::uint64_t{0xFFFFFFFF00000000ull}); }},
    {Fault::NullText, Where::OnScript,
     [] { invokeNative(native::HashKey, static_cast<const char*>(nullptr)); }},
    {Fault::NotAGameString, Where::OnScript,
     [] {
         // The string is valid when made and is used one frame later, so this row needs the second
         // frame that misuseOnScript runs.
         const GameString kept = literalString("$50");
         scriptWait(0); // the game forgets its strings when the frame ends
         callVoid(native::DisplayText, kept, 0.5f, 0.5f);
     }},
    {Fault::WrongHandleKind, Where::OnScript,
     [] { callVoid(native::SetBlipSprite, registeredPrompt(), sim::gameHash("blip_bank"), 1); }},
    {Fault::HandlesRunOut, Where::OnScript,
     [] {
         // Moves the counter to the last serial, which spares the test from creating every blip
         // before it.
         sim::world().sites.nextBlip = handleOf(HandleKind::Blip, sim::handleSerials - 1);
         for (int i = 0; i < 2; ++i) { // the last handle is given out; then none is left
             callInt(native::CreateBlipAtCoords, sim::gameHash("BLIP_STYLE_SHOP"), 0.0f, 0.0f,
                     0.0f);
         }
     }},
    {Fault::SecondScript, Where::Outside,
     [] {
         scriptRegister(anyModule(), idle);
         scriptRegister(anyModule(), idle);
     }},
    {Fault::InitOutsideScript, Where::Outside, [] { invokeNative(native::PlayerId); }},
    {Fault::InitWhileOpen, Where::OnScript,
     [] {
         // Opens a call and leaves it open; invokeNative then begins a call of its own.
         nativeInit(native::PlayerId);
         invokeNative(native::PlayerId);
     }},
    {Fault::PushWithoutInit, Where::OnScript, [] { nativePush64(1); }},
    {Fault::TooManyArguments, Where::OnScript,
     [] {
         nativeInit(native::PlayerId);
         // Runs maxArgs + 1 times, so only the last push is over the limit.
         for (int i = 0; i <= sim::maxArgs; ++i) {
             nativePush64(0);
         }
         // Ends the call before the script yields; yielding with a call open is a separate fault.
         nativeCall();
     }},
    {Fault::CallWithoutInit, Where::OnScript, [] { nativeCall(); }},
    {Fault::WaitOutsideScript, Where::Outside, [] { scriptWait(0); }},
    {Fault::WaitNotZero, Where::OnScript, [] { scriptWait(1); }},
    {Fault::ScriptReturned, Where::Outside,
     [] {
         // Registers its own script and runs one frame, since misuseOnScript would idle after the
         // misuse and never return.
         scriptRegister(anyModule(), returnAtOnce);
         sim::runFrame();
     }},
    {Fault::YieldedWithCallOpen, Where::OnScript,
     [] {
         nativeInit(native::PlayerId);
         scriptWait(0);
     }},
    {Fault::YieldedRemovingAnyBlip, Where::OnScript,
     [] {
         // The switch is still on when the frame ends, which is the misuse. It is turned off after
         // the wait, so that the next yield, in idle, is not a second one.
         callVoid(native::RemoveAnyScriptsBlips, 1);
         scriptWait(0);
         callVoid(native::RemoveAnyScriptsBlips, 0);
     }},
    {Fault::ThreadIdOutsideScript, Where::OnScript,
     [] {
         sim::endScriptThread(sim::world()); // as if the script's thread had ended
         callInt(native::ThisThread);
     }},
    {Fault::ThreadActiveSecondArgument, Where::OnScript,
     [] { callInt(native::ThreadActive, sim::ThreadsWorld::gameThread, 1); }},
    {Fault::UnknownEntity, Where::OnScript,
     [] { callVec3(native::EntityCoords, strangerPed, 1, 0); }},
    {Fault::VarStringForm, Where::OnScript,
     [] { callString(native::VarString, 11, "LITERAL_STRING", "Ring the bell"); }},
    {Fault::NoSuchPrompt, Where::OnScript,
     [] { callVoid(native::PromptSetEnabled, strangerPrompt, true); }},
    {Fault::PromptAlreadyRegistered, Where::OnScript,
     [] { callVoid(native::PromptSetText, registeredPrompt(), literalString("Ring twice")); }},
    {Fault::PromptStillRegistering, Where::OnScript,
     [] { callVoid(native::PromptSetEnabled, promptBeingRegistered(), true); }},
    {Fault::SwitchNotOnOff, Where::OnScript,
     [] { callVoid(native::PromptSetVisible, registeredPrompt(), 2); }},
    {Fault::SecondPromptMode, Where::OnScript,
     [] {
         const PromptId prompt = promptBeingRegistered();
         // Either mode alone would be accepted; the second call is what raises the fault.
         callVoid(native::PromptSetHoldMode, prompt, 1);
         callVoid(native::PromptSetStandardMode, prompt, 1);
     }},
    {Fault::PromptModeNotOne, Where::OnScript,
     [] { callVoid(native::PromptSetHoldMode, promptBeingRegistered(), 2); }},
    {Fault::UnknownControl, Where::OnScript,
     [] {
         callVoid(native::PromptSetControlAction, promptBeingRegistered(),
                  sim::gameHash("INPUT_RING_THE_BELL"));
     }},
    {Fault::PromptIncomplete, Where::OnScript,
     [] { callVoid(native::PromptRegisterEnd, promptBeingRegistered()); }},
    {Fault::PromptGroupOfNonCharacter, Where::OnScript,
     [] {
         // The chair is a known entity of the simulated world, so the fault is about its kind and
         // not UnknownEntity.
         const Entity chair = sim::addPed(sim::gameHash("P_CHAIR02X"), Vec3{}, false);
         callInt(native::PedPromptGroup, chair);
     }},
    {Fault::PromptGroupThirdArgument, Where::OnScript,
     [] { callVoid(native::PromptSetGroup, registeredPrompt(), sim::firstClerkPromptGroup, 1); }},
    {Fault::DeletedPrompt, Where::OnScript,
     [] {
         const PromptId prompt = registeredPrompt();
         // The handle was valid until here, which sets this row apart from NoSuchPrompt, where it
         // was never given out.
         callVoid(native::PromptDelete, prompt);
         callVoid(native::PromptSetEnabled, prompt, true);
     }},
    {Fault::OtherScriptsPrompt, Where::OnScript,
     [] {
         // The prompt exists and is complete, but another script registered it, so only its owner
         // is wrong.
         const PromptId prompt = sim::registerOtherScriptsPrompt(sim::world(), "Ring the bell");
         callVoid(native::PromptSetEnabled, prompt, false);
     }},
    {Fault::NotThePlayer, Where::OnScript,
     [] { callVoid(native::ClearPedTasks, sim::firstClerk, 1, 1); }},
    {Fault::TaskListAlreadyOpen, Where::OnScript,
     [] {
         // The first list is never closed, so it is still open when the second is asked for.
         std::int32_t first = 0;
         std::int32_t second = 0;
         callVoid(native::OpenTaskList, &first);
         callVoid(native::OpenTaskList, &second);
     }},
    {Fault::TaskListNotOpen, Where::OnScript,
     [] { callVoid(native::CloseTaskList, closedTaskList()); }},
    {Fault::TaskListNotReady, Where::OnScript,
     [] {
         std::int32_t list = 0;
         // The list is opened but not closed, and a list may be performed only once it is closed.
         callVoid(native::OpenTaskList, &list);
         callVoid(native::PerformTaskList, sim::world().player.ped, list);
     }},
    {Fault::TaskListNotHeld, Where::OnScript,
     [] {
         // A copy is needed because the native takes the handle's address and the constant cannot
         // be passed that way.
         std::int32_t list = firstTaskList;
         callVoid(native::ReleaseTaskList, &list);
     }},
    {Fault::CashOverflow, Where::OnScript,
     [] {
         // Two gifts of 2147483647 make 4294967294, more than a signed 32-bit number can hold. The
         // row then reads the total through cashOnHand.
         for (int i = 0; i < 2; ++i) {
             callInt(native::GiveCash, std::numeric_limits<std::int32_t>::max(), 1);
         }
         cashOnHand();
     }},
    {Fault::GiveCashSecondArgument, Where::OnScript, [] { callInt(native::GiveCash, 100, 0); }},
    {Fault::NegativeCashTake, Where::OnScript, [] { callInt(native::TakeCash, -100); }},
    {Fault::OtherPlayersDeath, Where::OnScript, [] { callInt(native::PlayerIsDead, 1); }},
    {Fault::OtherPlayersControl, Where::OnScript,
     [] { callVoid(native::SetPlayerControl, 1, false, 0, false); }},
    {Fault::ControlNotOnOff, Where::OnScript,
     [] { callVoid(native::SetPlayerControl, 0, 2, 0, false); }},
    {Fault::ControlFlags, Where::OnScript,
     [] { callVoid(native::SetPlayerControl, 0, false, 256, false); }},
    {Fault::NegativeFadeDuration, Where::OnScript, [] { callVoid(native::ScreenFadeOut, -1); }},
    {Fault::UnknownDoor, Where::OnScript,
     [] { callVoid(native::SetDoorState, sim::gameHash("the vault door"), 1); }},
    {Fault::BlipNeverMade, Where::OnScript,
     [] { callVoid(native::SetBlipSprite, strangerBlip, sim::gameHash("blip_bank"), 1); }},
    {Fault::RemoveBlipWithoutAddress, Where::OnScript,
     [] { callVoid(native::RemoveBlip, static_cast<BlipId*>(nullptr)); }},
    {Fault::LiveScriptsBlipRemoved, Where::OnScript,
     [] {
         // The native takes the address of the handle, so the blip sits in a local variable.
         BlipId blip = sim::placeOtherScriptsBlip(sim::world());
         callVoid(native::RemoveBlip, &blip);
     }},
    {Fault::OtherThreadsBlipRemoved, Where::OnScript,
     [] {
         // An id other than the script's own, given to a thread that is not running, in contrast
         // to the living script of the row above.
         constexpr std::int32_t endedThread = 0x7FFF;
         BlipId blip = sim::placeBlipOfThread(sim::world(), endedThread, Vec3{});
         callVoid(native::RemoveBlip, &blip);
     }},
    {Fault::UnknownTextureDictionary, Where::OnScript,
     [] { callInt(native::TextureDictLoaded, "the_banks_own_textures"); }},
    {Fault::FeedDurationRecord, Where::OnScript,
     [] {
         ToastRecords records = loanToast();
         // Only the name of the sound set changes; the other slots stay as loanToast made them.
         records.duration[1] = toSlot("HUD_Shop_Sounds");
         postToast(records);
     }},
    {Fault::FeedDataRecord, Where::OnScript,
     [] {
         ToastRecords records = loanToast();
         // The replacement is a fresh game string, so the fault must concern what the record holds
         // and may not be NotAGameString.
         records.data[1] = toSlot(literalString("Bank Loan Received $300"));
         postToast(records);
     }},
}};

// Runs at compile time and checks that row i holds fault i, which needs the faults to be numbered
// from 0 without gaps. If a fault is added at the end without a row, its entry is zeroed: it names
// fault 0, not its own number, and has no function. The null check matters for row 0, where a
// zeroed entry would name the right fault.
constexpr bool everyFaultHasItsRow() {
    for (int i = 0; i < sim::faultCount; ++i) {
        if (misuses[static_cast<std::size_t>(i)].fault != static_cast<Fault>(i) ||
            misuses[static_cast<std::size_t>(i)].act == nullptr) {
            return false;
        }
    }
    return true;
}
static_assert(everyFaultHasItsRow(),
              "every fault of sim/faults.h needs its row in misuses, in the list's order");

// scriptRegister takes a function without arguments, so the misuse to run is handed over through
// this variable.
void (*scriptMisuse)() = nullptr;

void misuseThenIdle() {
    scriptMisuse();
    // The script has to stay alive after the misuse, or ScriptReturned would be raised on top of
    // the expected fault.
    idle();
}

// Two frames, so that a misuse may span a frame's end.
void misuseOnScript(void (*act)()) {
    // Set before the script is registered and run, since misuseThenIdle calls through it without a
    // null check.
    scriptMisuse = act;
    scriptRegister(anyModule(), misuseThenIdle);
    sim::runFrames(2);
    // The script never ends by itself, as it sits in idle, so it is stopped here.
    sim::stopScript();
}

// Only for the failure message: one indented line for each fault raised, in the order recorded.
std::string faultTexts() {
    std::string texts;
    for (const sim::RaisedFault& raised : sim::world().faults) {
        texts += "\n  " + sim::faultText(raised);
    }
    return texts;
}

class MisuseTest : public GameTest, public ::testing::WithParamInterface<Misuse> {};

TEST_P(MisuseTest, RaisesItsFaultAndNoOther) {
    const Misuse& misuse = GetParam();
    // Outside rows are called directly, with no script running unless the row registers one
    // itself.
    if (misuse.where == Where::OnScript) {
        misuseOnScript(misuse.act);
    } else {
        misuse.act();
    }
    // ElementsAre demands exactly one entry, so a missing fault, a further one or the same one
    // twice all fail.
    EXPECT_THAT(sim::faultIds(sim::world()), ::testing::ElementsAre(misuse.fault))
        << "raised:" << faultTexts();
    // The fault was wanted, so it is taken off the record before the fixture's teardown.
    sim::world().faults.clear();
}

// The fault's name becomes part of the test's name, so faultName has to give a different name for
// each, without spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(EveryFault, MisuseTest, ::testing::ValuesIn(misuses), [](const auto& row) {
    return std::string(sim::faultName(row.param.fault));
});

// A live handle of each kind, and a game string: each is refused by every native
// that takes a handle of another kind, since no two kinds share a value.
struct Sample {
    const char* name;
    HandleKind kind; // None for the game string
    // Kept as a raw 64-bit slot, so that handles and game strings can be passed in the same way.
    std::uint64_t value;
};

// A native that takes a handle of one kind (or an entity), and what it takes.
struct HandleUse {
    // Used only in the failure message; the call itself is in use.
    const char* native;
    // A native that takes one kind lists it twice, and one that takes any entity lists Character
    // and Object.
    std::array<HandleKind, 2> takes;
    // The prompt is a valid one for PromptSetGroup, which needs it beside the handle under test.
    // The other uses ignore it.
    void (*use)(std::uint64_t handle, PromptId prompt);
};

constexpr HandleUse handleUses[] = {
    {"IS_PED_MODEL",
     {HandleKind::Character, HandleKind::Character},
     [](std::uint64_t handle, PromptId) { callInt(native::EntityHasModel, handle, 0u); }},
    {"IS_ENTITY_A_PED",
     {HandleKind::Character, HandleKind::Object},
     [](std::uint64_t handle, PromptId) { callInt(native::EntityIsPed, handle); }},
    {"DOES_BLIP_EXIST",
     {HandleKind::Blip, HandleKind::Blip},
     [](std::uint64_t handle, PromptId) { callInt(native::BlipExists, handle); }},
    {"_UI_PROMPT_IS_JUST_RELEASED",
     {HandleKind::Prompt, HandleKind::Prompt},
     [](std::uint64_t handle, PromptId) { callInt(native::PromptStandardCompleted, handle); }},
    {"_UI_PROMPT_SET_GROUP",
     {HandleKind::PromptGroup, HandleKind::PromptGroup},
     [](std::uint64_t handle, PromptId prompt) {
         callVoid(native::PromptSetGroup, prompt, handle, 0);
     }},
    {"CLOSE_SEQUENCE_TASK",
     {HandleKind::TaskList, HandleKind::TaskList},
     [](std::uint64_t handle, PromptId) { callVoid(native::CloseTaskList, handle); }},
};

struct Refusal {
    std::string what;          // "a blip's handle to IS_PED_MODEL"
    std::vector<Fault> faults; // what the game raised for it
};

// Filled on the script's context and checked in the test body after the script has stopped, since
// the script function can neither take nor return anything.
std::vector<Refusal> refusals;

// Tries six natives with seven samples. Of the 42 pairs, 7 are proper uses and are skipped, two of
// them for IS_ENTITY_A_PED, so 35 refusals are recorded. The samples are made on the script's
// context because making them takes native calls.
void passEachHandleWhereAnotherKindIsExpected() {
    const PromptId prompt = registeredPrompt();
    std::int32_t blip =
        callInt(native::CreateBlipAtCoords, sim::gameHash("BLIP_STYLE_SHOP"), 0.0f, 0.0f, 0.0f);
    const Sample samples[] = {
        {"a character's", HandleKind::Character, toSlot(sim::world().player.ped)},
        {"an object's", HandleKind::Object,
         toSlot(sim::addPed(sim::gameHash("P_CHAIR02X"), Vec3{}, false))},
        {"a blip's", HandleKind::Blip, toSlot(blip)},
        {"a prompt's", HandleKind::Prompt, toSlot(prompt)},
        {"a prompt group's", HandleKind::PromptGroup,
         toSlot(callInt(native::PedPromptGroup, sim::firstClerk))},
        {"a task list's", HandleKind::TaskList, toSlot(closedTaskList())},
        {"a game string's", HandleKind::None, literalString("Ring the bell")},
    };
    for (const HandleUse& use : handleUses) {
        for (const Sample& sample : samples) {
            // The game string's kind is None, which no native lists, so it is tried on all of
            // them.
            if (sample.kind == use.takes[0] || sample.kind == use.takes[1]) {
                continue;
            }
            // Cleared before each use, so that the faults copied below belong to this pair alone.
            sim::world().faults.clear();
            use.use(sample.value, prompt);
            refusals.push_back({std::string(sample.name) + " handle to " + use.native,
                                sim::faultIds(sim::world())});
        }
    }
    // The wanted faults are already copied into refusals. Clearing comes before the blip is
    // removed, so a fault raised by the removal would stay on record.
    sim::world().faults.clear();
    callVoid(native::RemoveBlip, &blip);
}

class HandleKindTest : public GameTest {};

TEST_F(HandleKindTest, AHandleOfOneKindIsRefusedWhereTheGameExpectsAnother) {
    // The list outlives a single test run, so a repeated run in the same process must begin with
    // it empty.
    refusals.clear();
    misuseOnScript(passEachHandleWhereAnotherKindIsExpected);
    // Without this check an empty list would skip the loop, and the test would pass without having
    // tried a single handle.
    ASSERT_FALSE(refusals.empty());
    for (const Refusal& refusal : refusals) {
        // Each pair must raise this one fault and nothing else; the text names the pair, as in "a
        // blip's handle to IS_PED_MODEL".
        EXPECT_THAT(refusal.faults, ::testing::ElementsAre(Fault::WrongHandleKind)) << refusal.what;
    }
}

} // namespace
