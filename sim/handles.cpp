/*
 * Tells which kind a handle value belongs to and which argument letters accept it, from one table
 * expanded from SIM_HANDLE_KINDS. Values are sorted by dividing by the size of a serial range,
 * letters by scanning the table. The entity letter has no row, so each letter function tests for
 * it first.
 */
#include "sim/handles.h"

#include <initializer_list>

namespace sim {
namespace {

struct KindRow {
    HandleKind kind;
    char letter;
    const char* owner;
};

// Rows come in the order of the HandleKind values, where None is 0, so kind k is in row k - 1;
// handleOwner relies on this.
constexpr KindRow kinds[] = {
#define SIM_HANDLE_KIND_ROW(id, letter, owner) {HandleKind::id, letter, owner},
    SIM_HANDLE_KINDS(SIM_HANDLE_KIND_ROW)
#undef SIM_HANDLE_KIND_ROW
};
constexpr int kindCount = static_cast<int>(sizeof kinds / sizeof kinds[0]);

// Each kind's number is its top byte, and no kind's letter is another's or one of
// the other argument letters.
static_assert(kindCount < 128, "a handle's kind is the top byte of a positive 32-bit value");
constexpr bool lettersDistinct() {
    for (const KindRow& a : kinds) {
        for (const char taken : {'i', 'f', 's', 'g', 'p', '*', entityLetter}) {
            if (a.letter == taken) {
                return false;
            }
        }
        for (const KindRow& b : kinds) {
            if (a.kind != b.kind && a.letter == b.letter) {
                return false;
            }
        }
    }
    return true;
}
static_assert(lettersDistinct(), "each kind of handle needs a letter of its own");

const KindRow* rowOfLetter(char letter) {
    for (const KindRow& row : kinds) {
        if (row.letter == letter) {
            return &row;
        }
    }
    return nullptr;
}

} // namespace

HandleKind kindOfHandle(std::int64_t value) {
    const std::int64_t kind = value / handleSerials;
    // A range is 16777216 values, so 33554435 is kind 2 (Object), serial 3. The bare multiple
    // 33554432 has serial 0 and is None, and a game string's value divides to far more than
    // kindCount.
    if (value <= 0 || kind > kindCount || value % handleSerials == 0) {
        return HandleKind::None;
    }
    return static_cast<HandleKind>(kind);
}

const char* handleOwner(HandleKind kind) {
    // None becomes -1 here and fails the range check below.
    const int index = static_cast<int>(kind) - 1;
    return index >= 0 && index < kindCount ? kinds[index].owner : "no kind's";
}

bool isHandleLetter(char letter) {
    return letter == entityLetter || rowOfLetter(letter) != nullptr;
}

bool letterTakes(char letter, HandleKind kind) {
    if (letter == entityLetter) {
        return kind == HandleKind::Character || kind == HandleKind::Object;
    }
    const KindRow* row = rowOfLetter(letter);
    return row != nullptr && row->kind == kind;
}

const char* letterOwner(char letter) {
    if (letter == entityLetter) {
        return "an entity's";
    }
    const KindRow* row = rowOfLetter(letter);
    return row != nullptr ? row->owner : "no kind's";
}

} // namespace sim
