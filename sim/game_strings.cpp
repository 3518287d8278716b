#include "sim/game_strings.h"

namespace sim {

const GameStringRecord* findGameString(const World& world, std::uint64_t gameString) {
    for (const GameStringRecord& record : world.strings) {
        if (reinterpret_cast<std::uintptr_t>(&record) == gameString) {
            return &record;
        }
    }
    return nullptr;
}

std::string resolveGameString(const World& world, std::uint64_t gameString) {
    const GameStringRecord* record = findGameString(world, gameString);
    for (int depth = 0; record != nullptr && depth < 8; ++depth) {
        if (record->format == "LITERAL_STRING") {
            return record->text != nullptr ? record->text : "";
        }
        record = findGameString(world, record->inner);
    }
    return {};
}

} // namespace sim
