#pragma once
// The counter menu: the "Banking" prompt at a bank clerk, the walk up to the
// counter, the main and deposit menus, and the thanks line after arriving.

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

// Stored as a 32-bit integer; the values are fixed.
enum class CounterState : std::int32_t {
    Idle = 0,
    Approaching = 10,
    MainMenu = 1,
    DepositMenu = 2,
    CreditMenu = 3, // nothing enters it yet; "Back" leads out of it
};

struct LoopState;

// Switches every prompt off; the frame's later steps switch on what they offer.
void hideAllPrompts();
// Clerk check, the menus of the current state, navigation, walk and arrival.
void updateCounterMenu(LoopState& state);
// Speaks the thanks line once per arrival, as soon as the game allows it.
void sayPendingThanks(LoopState& state);
// At a counter: withdraws the money options the balance or the cash cannot cover.
void limitDepositMenu(CounterState counterState);
