// The player, positions, distances, name hashes and game strings.

#include "sim/dispatch.h"
#include "sim/game_strings.h"
#include "sim/sim.h"

#include <string>

namespace sim {
namespace {

// Answers script natives about the player, places, distances, hashes, game strings and threads.
// Each handler reads its arguments from the call by position and writes its answer back into the
// same call; where it meets a bad argument it records a fault and still leaves a defined result.
// The table near the end pairs each native's hash and argument kinds with its handler, and
// coreNatives hands that table out. VAR_STRING is the exception: its kinds depend on the form
// asked for, so its handler checks them itself.
void playerPedId(World& world, Call& call) {
    resultInt(call, world.player.ped);
}

// Takes a player and answers a character, not a player: for the one player of
// story mode (whatever the number asked), the player's character.
void playerPedOfPlayer(World& world, Call& call) {
    resultInt(call, world.player.ped);
}

// A character that is gone stands nowhere: the game answers the origin.
void entityCoords(World& world, Call& call) {
    // This test comes before the lookup so that a former player character is counted and answered
    // with the origin, not reported as an unknown entity.
    if (isFormerPlayerPed(world, argInt(call, 0))) {
        ++world.player.formerPedCalls;
        resultVec3(call, Vec3{});
        return;
    }
    const Vec3* position = entityPositionOf(world, argInt(call, 0));
    if (position == nullptr) {
        fault(world, Fault::UnknownEntity, hex32(static_cast<std::uint32_t>(argInt(call, 0))));
        resultVec3(call, Vec3{});
        return;
    }
    resultVec3(call, *position);
}

void distance(World&, Call& call) {
    const Vec3 a{argFloat(call, 0), argFloat(call, 1), argFloat(call, 2)};
    const Vec3 b{argFloat(call, 3), argFloat(call, 4), argFloat(call, 5)};
    // Arguments 0 to 2 are one point and 3 to 5 the other; the seventh, which the table lists as
    // an integer, is not read.
    resultFloat(call, gameDistance(a, b));
}

void hashKey(World&, Call& call) {
    // The cast keeps all 32 bits, so a hash of 0x80000000 or more comes back as a negative number.
    resultInt(call, static_cast<std::int32_t>(gameHash(argText(call, 0))));
}

// 10, "LITERAL_STRING", text  or  42, "COLOR_STRING", 0, game string  or
// 2, a label, the number it shows.
void varString(World& world, Call& call) {
    GameStringRecord record;
    const std::int32_t form = call.argCount > 0 ? argInt(call, 0) : 0;
    const char* kinds = varStringKinds(form, static_cast<std::size_t>(call.argCount));
    // The kinds are checked before any argument is read as text, because argText treats a slot as
    // a string. An empty kinds string skips the check and leads to the fault below.
    const bool known = *kinds != '\0' && checkArgs(world, call, "var-string", kinds);
    if (known && form == 10 && std::string(argText(call, 1)) == "LITERAL_STRING") {
        record.kind = 10;
        record.format = "LITERAL_STRING";
        record.text = argText(call, 2);
    } else if (known && form == 42 && std::string(argText(call, 1)) == "COLOR_STRING") {
        record.kind = 42;
        record.format = "COLOR_STRING";
        // The slot is stored as it came, so the inner game string is not resolved here.
        record.inner = call.args[3];
    } else if (known && form == 2) {
        record.kind = 2;
        record.format = argText(call, 1);
        record.number = argInt(call, 2);
    } else {
        fault(world, Fault::VarStringForm, std::to_string(call.argCount) + " arguments");
        call.results[0] = 0;
        return;
    }
    call.results[0] = addGameString(world, std::move(record));
}

} // namespace

// Gives the argument kinds for a form and count, or an empty string, never null, when the pair is
// not accepted. Form 42 with 4 arguments gives "isig"; the same form with 3 gives "".
const char* varStringKinds(std::int32_t form, std::size_t count) {
    if (form == 10 && count == 3) {
        return "iss";
    }
    if (form == 42 && count == 4) {
        return "isig";
    }
    return form == 2 && count == 3 ? "isi" : "";
}

namespace {

void idOfThisThread(World& world, Call& call) {
    // A script id of 0 means no script thread is running; the call is faulted but still answered
    // with that 0.
    if (world.threads.script == 0) {
        fault(world, Fault::ThreadIdOutsideScript);
    }
    resultInt(call, world.threads.script);
}

void isThreadActive(World& world, Call& call) {
    // A second argument other than 0 is only reported; the answer still depends on the first
    // alone.
    if (argInt(call, 1) != 0) {
        fault(world, Fault::ThreadActiveSecondArgument, std::to_string(argInt(call, 1)));
    }
    resultInt(call, threadActive(world, argInt(call, 0)) ? 1 : 0);
}

const NativeSpec natives[] = {
    {0x096275889B8E0EE0, "PLAYER_PED_ID", "", playerPedId},
    {0x5EBE38A20BC51C27, "_GET_PLAYER_PED_2", "i", playerPedOfPlayer},
    {0xA86D5F069399F44D, "GET_ENTITY_COORDS", "Eii", entityCoords},
    {0x0BE7F4E3CDBAFB28, "GET_DISTANCE_BETWEEN_COORDS", "ffffffi", distance},
    {0xFD340785ADF8CFB7, "GET_HASH_KEY", "s", hashKey},
    {0xFA925AC00EB830B9, "VAR_STRING", "*", varString},
    {0x55525C346BEF6960, "GET_ID_OF_THIS_THREAD", "", idOfThisThread},
    {0x46E9AE36D8FA6417, "IS_THREAD_ACTIVE", "ii", isThreadActive},
};

} // namespace

std::span<const NativeSpec> coreNatives() {
    return natives;
}

} // namespace sim
