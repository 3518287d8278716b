#pragma once
// The counter menu: the "Banking" prompt at a bank clerk, the walk up to the
// counter, the main, deposit and credit menus, and the thanks line after arriving.

#include "native/types.h"
#include "ui/prompt_table.h"

#include <cstdint>

namespace native {
// clang-format off: each hash beside its name in the public native references
constexpr std::uint64_t PlayerIsTargeting = 0x4605C66E0F935F83;  // IS_PLAYER_TARGETTING_ANYTHING
constexpr std::uint64_t PlayerTargetEntity = 0xAE663DDD99C8A670; // GET_PLAYER_TARGET_ENTITY
constexpr std::uint64_t EntityIsPed = 0xCF8176912DDA4EA5;        // IS_ENTITY_A_PED
constexpr std::uint64_t EntityHasModel = 0xC9D55B1A358A5BF7;     // IS_PED_MODEL
constexpr std::uint64_t WalkToPoint = 0x5BC448CB78FA3E88;        // TASK_GO_TO_COORD_ANY_MEANS
constexpr std::uint64_t OpenTaskList = 0xE8854A4326B9E12B;       // OPEN_SEQUENCE_TASK
constexpr std::uint64_t ScenarioAtPoint = 0x4D1F61FC34AF3CD1;    // TASK_START_SCENARIO_AT_POSITION
constexpr std::uint64_t CloseTaskList = 0x39E72BC99E6360CB;      // CLOSE_SEQUENCE_TASK
constexpr std::uint64_t ClearPedTasks = 0xE1EF3C1216AFF2CD;      // CLEAR_PED_TASKS
constexpr std::uint64_t PerformTaskList = 0x5ABA3986D90D8A3B;    // TASK_PERFORM_SEQUENCE
constexpr std::uint64_t ReleaseTaskList = 0x3841422E9C488D8C;    // CLEAR_SEQUENCE_TASK
constexpr std::uint64_t IsInteriorScene = 0x4200F14D6F840A9A;    // IS_INTERIOR_SCENE
constexpr std::uint64_t SayLine = 0x8E04FEDD28D42462;            // PLAY_PED_AMBIENT_SPEECH_NATIVE
// clang-format on
} // namespace native

// Where the player is in the counter menu, kept as a 32-bit integer. The values
// are the ones the bank's menu has always had (the menus 1 to 3 in the order
// they are reached, the walk apart at 10), so that a state read in a debugger
// or a memory dump means what it always meant; nothing computes with them.
enum class CounterState : std::int32_t {
    Idle = 0,
    Approaching = 10,
    MainMenu = 1,
    DepositMenu = 2,
    CreditMenu = 3, // entered by "Credits"; "Back" leads to the main menu
};

// The player is at the stand spot once the game measures at most this far to it;
// the 32-bit distance is widened before the comparison.
constexpr double arrivalDistance = 0.7;
// The walk native's speed argument.
constexpr float walkArgument = 0.3f;

// What the counter menu keeps from frame to frame, for the life of the script.
struct CounterMenu {
    CounterState counterState = CounterState::Idle; // which menu is open, if any
    bool thanksPending = false; // set on arrival, cleared when the thanks line is said
};

// What the counter menu reads of the player and the counter selection this frame.
struct MenuPlayer {
    Ped playerPed = 0;             // the player's character
    PlayerId targetingPlayer = 0;  // the targeting natives' player argument
    Vec3 playerPos;                // read once at the top of the frame
    Vec3 standSpot;                // where the selected counter serves the player
    std::int32_t standHeading = 0; // the heading there, in whole degrees
    bool atCounter = false;        // within reach of a counter this frame
};

// Whether the balance or the cash covers one money option of the deposit menu now,
// or whether the account allows one option of the credit menu now.
using OptionCovered = bool (*)(PromptKey option);

// What the credit menu follows: the setting, and the account as the host reads it.
struct CreditRules {
    bool creditsOffered = false;     // Banks.ini offers credits: "Credits" leads there
    OptionCovered allowed = nullptr; // which of its prompts the credit menu offers now
};

// Switches every prompt off; the frame's later steps switch on what they offer.
void hideAllPrompts();
// Clerk check, the menus of the current state, navigation, walk and arrival.
void updateCounterMenu(CounterMenu& menu, const MenuPlayer& player, const CreditRules& credits);
// Speaks the thanks line once per arrival, as soon as the game allows it.
void sayPendingThanks(CounterMenu& menu, Ped playerPed);
// At a counter: withdraws the money options that covered() says are not covered.
void limitDepositMenu(CounterState counterState, OptionCovered covered);
