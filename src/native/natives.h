#pragma once
// Natives that several subsystems share, each behind a small typed wrapper.

#include "native/types.h"

#include <cstdint>

namespace native {
// clang-format off: each hash beside its name in the public native references
constexpr std::uint64_t PlayerPedId = 0x096275889B8E0EE0;  // PLAYER_PED_ID
constexpr std::uint64_t EntityCoords = 0xA86D5F069399F44D; // GET_ENTITY_COORDS
constexpr std::uint64_t Distance = 0x0BE7F4E3CDBAFB28;     // GET_DISTANCE_BETWEEN_COORDS
constexpr std::uint64_t MoneyOnHand = 0x0C02DABFA3B98176;  // _MONEY_GET_CASH_BALANCE
constexpr std::uint64_t HashKey = 0xFD340785ADF8CFB7;      // GET_HASH_KEY
constexpr std::uint64_t VarString = 0xFA925AC00EB830B9;    // VAR_STRING
constexpr std::uint64_t PlayerId = 0x217E9DC48139933D;     // PLAYER_ID
constexpr std::uint64_t ThisThread = 0x55525C346BEF6960;   // GET_ID_OF_THIS_THREAD
constexpr std::uint64_t ThreadActive = 0x46E9AE36D8FA6417; // IS_THREAD_ACTIVE
// clang-format on
} // namespace native

// The player's character; the main loop asks for it at start-up and at each save.
Ped fetchPlayerPed();
// The player (not the player's character), as the targeting natives expect it; the
// main loop asks for it once.
PlayerId fetchTargetingPlayer();
// The game's id of the script thread Teller runs on; a restart of the script or
// a hot reload runs it on a new one.
std::int32_t thisThreadId();
// Whether the game still runs the script thread with this id.
bool threadActive(std::int32_t thread);
// Where a character stands.
Vec3 entityPosition(Ped ped);
// The game's distance between two points, as a 32-bit float.
float distanceBetween(const Vec3& a, const Vec3& b);
// The player's cash in cents, read afresh at every call.
std::int32_t cashOnHand();
// The game's hash of a name (controls, models, scenarios, sprites, modifiers).
Hash hashOf(const char* name);
// A game string that wraps plain text ("LITERAL_STRING").
GameString literalString(const char* text);
