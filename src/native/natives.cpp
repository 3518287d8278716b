/*
 * Thin typed wrappers that turn arguments into slots and the result into the caller's type;
 * nothing is cached, so each call asks the game again.
 */
#include "native/natives.h"

#include "native/invoke.h"

Ped fetchPlayerPed() {
    return callInt(native::PlayerPedId);
}

PlayerId fetchTargetingPlayer() {
    return callInt(native::PlayerId);
}

std::int32_t thisThreadId() {
    return callInt(native::ThisThread);
}

bool threadActive(std::int32_t thread) {
    return callInt(native::ThreadActive, thread, false) != 0;
}

Vec3 entityPosition(Ped ped) {
    return callVec3(native::EntityCoords, ped, 1, 0);
}

float distanceBetween(const Vec3& a, const Vec3& b) {
    return callFloat(native::Distance, a.x, a.y, a.z, b.x, b.y, b.z, 1);
}

std::int32_t cashOnHand() {
    return callInt(native::MoneyOnHand);
}

Hash hashOf(const char* name) {
    // callInt answers a signed integer; the cast keeps the same 32 bits, so -1 becomes 0xFFFFFFFF.
    return static_cast<Hash>(callInt(native::HashKey, name));
}

GameString literalString(const char* text) {
    return callString(native::VarString, 10, "LITERAL_STRING", text);
}
