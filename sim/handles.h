#pragma once
// The game's handles by kind. Each kind is given out from a range of its own, so
// no two kinds ever share a value, and a handle of one kind passed where the
// game expects another is caught as the call is dispatched. A handle is the
// kind's number in its top byte and a serial below it; game strings are 64-bit
// values with their high half set (sim/game_strings.h), so never a handle.
//
// Adding a kind is one line here; its letter then serves in the argument kinds
// of the native tables (sim/dispatch.h).

#include <cstdint>

// One kind a line: its id, its argument letter, how a message names its handle.
#define SIM_HANDLE_KINDS(X)                                                                        \
    X(Character, 'C', "a character's")                                                             \
    X(Object, 'O', "an object's")                                                                  \
    X(Blip, 'B', "a blip's")                                                                       \
    X(Prompt, 'P', "a prompt's")                                                                   \
    X(PromptGroup, 'R', "a prompt group's")                                                        \
    X(TaskList, 'T', "a task list's")

namespace sim {

// The kinds of handle; None is every value no range holds.
enum class HandleKind : std::uint8_t {
    None,
#define SIM_HANDLE_KIND_ID(id, letter, owner) id,
    SIM_HANDLE_KINDS(SIM_HANDLE_KIND_ID)
#undef SIM_HANDLE_KIND_ID
};

// The serials of one kind's range: 1 up to, not including, this.
constexpr std::int32_t handleSerials = 1 << 24;

// The handle of this kind with this serial (1 to handleSerials - 1).
constexpr std::int32_t handleOf(HandleKind kind, std::int32_t serial) {
    return static_cast<std::int32_t>(kind) * handleSerials + serial;
}

// The kind whose range holds this value, or None.
HandleKind kindOfHandle(std::int64_t value);
// How a message names a handle of this kind: "a prompt's"; "no kind's" for None.
const char* handleOwner(HandleKind kind);
// An argument letter for any entity, a character or an object, as the game's
// entity natives take either.
constexpr char entityLetter = 'E';
// Whether the letter is a kind's (or the entity letter).
bool isHandleLetter(char letter);
// Whether an argument of this letter takes a handle of this kind.
bool letterTakes(char letter, HandleKind kind);
// How a message names what an argument of this letter takes: "a prompt's", "an entity's".
const char* letterOwner(char letter);

} // namespace sim
