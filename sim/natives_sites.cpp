// The clock, the doors and map blips.

#include "sim/dispatch.h"
#include "sim/game_strings.h"

#include <algorithm>
#include <string>

namespace sim {
namespace {

// The blip a call names. Like the game, a removed blip (or 0) is quietly
// ignored; a handle the game never gave out is a fault.
SimBlip* liveBlipOf(World& world, const Call& call, const char* name) {
    // Handle 0 and the handle of a removed blip both pass without a fault; only a nonzero handle
    // that blipWasMade does not know is reported. The fault does not change the answer: the caller
    // gets null either way and leaves the world as it is.
    const BlipId handle = argInt(call, 0);
    SimBlip* blip = findBlip(world, handle);
    if (blip == nullptr && handle != 0 && !blipWasMade(world, handle)) {
        fault(world, Fault::BlipNeverMade,
              std::string(name) + ": " + hex32(static_cast<std::uint32_t>(handle)));
    }
    // A blip can still be found after its removal, so finding it is not enough: live decides
    // whether a call may read or change it.
    return blip != nullptr && blip->live ? blip : nullptr;
}

void clockHours(World& world, Call& call) {
    resultInt(call, world.sites.clockHour);
}

void clockYear(World& world, Call& call) {
    resultInt(call, world.sites.dateYear);
}

// The game counts its months from 0.
void clockMonth(World& world, Call& call) {
    // dateMonth runs from 1 to 12, so January (1) is answered as 0 and December (12) as 11.
    resultInt(call, world.sites.dateMonth - 1);
}

void clockDayOfMonth(World& world, Call& call) {
    resultInt(call, world.sites.dateDay);
}

void advanceClockTime(World& world, Call& call) {
    advanceClockTo(world, argInt(call, 0), argInt(call, 1), argInt(call, 2));
}

void setDoorState(World& world, Call& call) {
    // Script integers are signed; the cast gives back the hash the script meant, which is also the
    // key of the doors map.
    const Hash door = static_cast<Hash>(argInt(call, 0));
    const auto found = world.sites.doors.find(door);
    // Only doors already in the map can be set. An unknown hash is a fault and adds neither an
    // entry nor a line to doorSets.
    if (found == world.sites.doors.end()) {
        fault(world, Fault::UnknownDoor, hex32(door));
        return;
    }
    found->second = argInt(call, 1);
    // Each accepted call is logged with its frame, even one that sets the state the door already
    // had.
    world.sites.doorSets.push_back({world.frame, door, argInt(call, 1)});
}

void blipExists(World& world, Call& call) {
    // Looked up directly, not through liveBlipOf: asking whether a blip exists is a fair question
    // about any handle, so 0, a removed blip and a handle never given out all answer 0 with no
    // fault raised here.
    const SimBlip* blip = findBlip(world, argInt(call, 0));
    resultInt(call, blip != nullptr && blip->live ? 1 : 0);
}

// A blip belongs to the thread that made it. Another thread may remove it only
// while it is allowed the blips of any script; and one of a thread that runs on
// (another script's) Teller must leave alone.
bool mayRemove(World& world, const SimBlip& blip) {
    const ThreadsWorld& threads = world.threads;
    if (blip.owner == threads.script) {
        return true;
    }
    // Tested before the removesAnyBlip switch, so that permission does not extend to the blips of
    // a thread that is still active. Past this point the owner has ended.
    if (threadActive(world, blip.owner)) {
        fault(world, Fault::LiveScriptsBlipRemoved,
              hex32(static_cast<std::uint32_t>(blip.handle)) + " of thread " +
                  std::to_string(blip.owner));
        return false;
    }
    if (!threads.removesAnyBlip) {
        fault(world, Fault::OtherThreadsBlipRemoved,
              hex32(static_cast<std::uint32_t>(blip.handle)) + " of thread " +
                  std::to_string(blip.owner));
        return false;
    }
    return true;
}

// Takes the address of the caller's handle and clears it, as the game does.
void removeBlip(World& world, Call& call) {
    auto* slot = argPointer<BlipId>(call, 0);
    if (slot == nullptr) {
        fault(world, Fault::RemoveBlipWithoutAddress);
        return;
    }
    // Works on the handle stored in the caller's variable, and only reads it here; endBlip has to
    // run before the variable is cleared.
    SimBlip* blip = findBlip(world, *slot);
    // The clearing that follows does not depend on this test: the caller's variable becomes 0 even
    // when mayRemove refused and the blip stays on the map.
    if (blip != nullptr && blip->live && mayRemove(world, *blip)) {
        endBlip(world, *blip);
    }
    *slot = 0;
}

void blipCoords(World& world, Call& call) {
    const SimBlip* blip = liveBlipOf(world, call, "blip coords");
    resultVec3(call, blip != nullptr ? blip->position : Vec3{});
}

void removeBlipsOfAnyScript(World& world, Call& call) {
    const std::int32_t on = argInt(call, 0);
    // The fault does not end the call. A value of 2 is reported and then counts as on.
    if (on != 0 && on != 1) {
        fault(world, Fault::SwitchNotOnOff, "removal of any script's blips: " + std::to_string(on));
    }
    world.threads.removesAnyBlip = on != 0;
}

void createBlip(World& world, Call& call) {
    // Checked before a handle is given out: once the counter has left the range that kindOfHandle
    // counts as blips, a new blip could be taken for another kind of thing. The script gets 0,
    // which the other blip natives ignore.
    if (kindOfHandle(world.sites.nextBlip) != HandleKind::Blip) {
        fault(world, Fault::HandlesRunOut, "blips");
        resultInt(call, 0);
        return;
    }
    SimBlip blip;
    blip.handle = world.sites.nextBlip++;
    blip.kind = static_cast<Hash>(argInt(call, 0));
    blip.position = Vec3{argFloat(call, 1), argFloat(call, 2), argFloat(call, 3)};
    blip.createdFrame = world.frame;
    // mayRemove compares this with the thread that later asks for the removal.
    blip.owner = world.threads.script;
    world.sites.blips.push_back(blip);
    ++world.sites.pluginBlipsLive;
    resultInt(call, blip.handle);
}

void setBlipSprite(World& world, Call& call) {
    if (SimBlip* blip = liveBlipOf(world, call, "blip sprite")) {
        blip->sprite = static_cast<Hash>(argInt(call, 1));
        blip->spriteOption = argInt(call, 2);
    }
}

void addBlipModifier(World& world, Call& call) {
    if (SimBlip* blip = liveBlipOf(world, call, "blip modifier")) {
        // Modifiers add up in call order; the same one added twice is kept twice.
        blip->modifiers.push_back(static_cast<Hash>(argInt(call, 1)));
    }
}

void setBlipName(World& world, Call& call) {
    if (SimBlip* blip = liveBlipOf(world, call, "blip name")) {
        blip->name = resolveGameString(world, call.args[1]);
    }
}

// Each row ties a hash and a name to the arguments and the handler. The letters follow what the
// handler reads, in order: i an integer, f a float, B a blip handle, p a pointer, g a game string.
// Change a handler's arguments and its letters together.
const NativeSpec natives[] = {
    {0xC82CF208C2B19199, "GET_CLOCK_HOURS", "", clockHours},
    {0xE136DCA28C4A48BA, "GET_CLOCK_YEAR", "", clockYear},
    {0x2D44E8FC79EAB1AC, "GET_CLOCK_MONTH", "", clockMonth},
    {0xDF2FD796C54480A5, "GET_CLOCK_DAY_OF_MONTH", "", clockDayOfMonth},
    {0x0184750AE88D0B1D, "ADVANCE_CLOCK_TIME_TO", "iii", advanceClockTime},
    {0x6BAB9442830C7F53, "DOOR_SYSTEM_SET_DOOR_STATE", "ii", setDoorState},
    {0xCD82FA174080B3B1, "DOES_BLIP_EXIST", "B", blipExists},
    {0xF2C3C9DA47AAA54A, "REMOVE_BLIP", "p", removeBlip},
    {0x554D9D53F696D002, "BLIP_ADD_FOR_COORDS", "ifff", createBlip},
    {0x74F74D3207ED525C, "SET_BLIP_SPRITE", "Bii", setBlipSprite},
    {0x662D364ABF16DE2F, "BLIP_ADD_MODIFIER", "Bi", addBlipModifier},
    {0x9CB1A1623062F402, "_SET_BLIP_NAME", "Bg", setBlipName},
    {0x201C319797BDA603, "GET_BLIP_COORDS", "B", blipCoords},
    {0x8ABD939C2E5D00ED, "SET_THIS_SCRIPT_CAN_REMOVE_BLIPS_CREATED_BY_ANY_SCRIPT", "i",
     removeBlipsOfAnyScript},
};

} // namespace

std::span<const NativeSpec> siteNatives() {
    return natives;
}

} // namespace sim
