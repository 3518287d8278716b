/*
 * Keeps game strings as records with rising serials and finds them again from the tagged value.
 * Resolving goes from record to record through their inner values until a literal gives its text.
 */
#include "sim/game_strings.h"

namespace sim {

std::uint64_t addGameString(World& world, GameStringRecord record) {
    record.serial = world.nextStringSerial++;
    world.strings.push_back(std::move(record));
    return gameStringTag | world.strings.back().serial;
}

bool hasGameStringTag(std::uint64_t value) {
    return (value >> 32) == (gameStringTag >> 32);
}

// This frame's records have consecutive serials, so the serial says where its record is.
const GameStringRecord* findGameString(const World& world, std::uint64_t gameString) {
    if (!hasGameStringTag(gameString) || world.strings.empty()) {
        return nullptr;
    }
    // The subtraction is unsigned: with a first serial of 100 and three records, 102 gives index
    // 2, while 99 wraps to 4294967295 and fails the size check.
    const std::uint32_t index =
        static_cast<std::uint32_t>(gameString) - world.strings.front().serial;
    return index < world.strings.size() ? &world.strings[index] : nullptr;
}

std::string resolveGameString(const World& world, std::uint64_t gameString) {
    const GameStringRecord* record = findGameString(world, gameString);
    // The bound ends a chain of wrappers that loops back on itself.
    for (int depth = 0; record != nullptr && depth < 8; ++depth) {
        if (record->format == "LITERAL_STRING") {
            return record->text != nullptr ? record->text : "";
        }
        record = findGameString(world, record->inner);
    }
    return {};
}

} // namespace sim
