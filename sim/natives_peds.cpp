// Characters, targeting, the player's tasks and speech.

#include "sim/dispatch.h"
#include "sim/sim.h"

#include <algorithm>
#include <string>

namespace sim {
namespace {

const SimPed* findEntity(const World& world, Entity handle) {
    for (const SimPed& ped : world.visit.peds) {
        if (ped.handle == handle) {
            return &ped;
        }
    }
    return nullptr;
}

// The targeting natives know only players: asked about anything else (a
// character handle, say), the game answers that nothing is targeted.
bool isThePlayer(const World& world, const Call& call) {
    return argInt(call, 0) == world.player.playerId;
}

// A task or a line given to a character that is gone does nothing.
bool checkPlayerPed(World& world, const Call& call, const char* what) {
    if (isFormerPlayerPed(world, argInt(call, 0))) {
        ++world.player.formerPedCalls;
        return false;
    }
    if (argInt(call, 0) != world.player.ped) {
        fault(world, Fault::NotThePlayer,
              std::string(what) + ": " + hex32(static_cast<std::uint32_t>(argInt(call, 0))));
        return false;
    }
    return true;
}

void isTargeting(World& world, Call& call) {
    resultInt(call, isThePlayer(world, call) && world.visit.targeting);
}

void targetEntity(World& world, Call& call) {
    if (!isThePlayer(world, call) || !world.visit.targeting) {
        resultInt(call, 0);
        return;
    }
    *argPointer<std::int32_t>(call, 1) = world.visit.target;
    resultInt(call, 1);
}

void isPed(World& world, Call& call) {
    const SimPed* entity = findEntity(world, argInt(call, 0));
    resultInt(call, entity != nullptr && entity->isPed);
}

void hasModel(World& world, Call& call) {
    const SimPed* entity = findEntity(world, argInt(call, 0));
    resultInt(call, entity != nullptr && entity->model == static_cast<Hash>(argInt(call, 1)));
}

void walkTo(World& world, Call& call) {
    if (!checkPlayerPed(world, call, "the walk")) {
        return;
    }
    world.visit.playerTask = {
        Activity::Walking, Vec3{argFloat(call, 1), argFloat(call, 2), argFloat(call, 3)}, 0, 0.0f};
}

TaskListRecord* openTaskList(World& world) {
    for (TaskListRecord& list : world.visit.taskLists) {
        if (list.open) {
            return &list;
        }
    }
    return nullptr;
}

TaskListRecord* taskListWith(World& world, std::int32_t handle) {
    for (TaskListRecord& list : world.visit.taskLists) {
        if (list.handle == handle) {
            return &list;
        }
    }
    return nullptr;
}

// The handle of the lowest slot no held list occupies, or none with all held.
std::int32_t freeTaskListHandle(World& world) {
    const VisitWorld& visit = world.visit;
    for (std::size_t slot = 0; slot < visit.taskListSlots; ++slot) {
        const std::int32_t handle = visit.firstTaskList + static_cast<std::int32_t>(slot);
        if (taskListWith(world, handle) == nullptr) {
            return handle;
        }
    }
    return noTaskList;
}

// With every slot held the open fails: the game writes no handle of a list, and
// the tasks given meanwhile go to the character itself.
void openList(World& world, Call& call) {
    if (openTaskList(world) != nullptr) {
        fault(world, Fault::TaskListAlreadyOpen);
    }
    const std::int32_t handle = freeTaskListHandle(world);
    *argPointer<std::int32_t>(call, 0) = handle;
    if (handle == noTaskList) {
        ++world.visit.failedTaskListOpens;
        return;
    }
    TaskListRecord list;
    list.handle = handle;
    world.visit.taskLists.push_back(list);
}

void scenarioAt(World& world, Call& call) {
    if (!checkPlayerPed(world, call, "the scenario")) {
        return;
    }
    const PlayerTask task{Activity::Scenario,
                          Vec3{argFloat(call, 2), argFloat(call, 3), argFloat(call, 4)},
                          static_cast<Hash>(argInt(call, 1)), argFloat(call, 5)};
    if (TaskListRecord* list = openTaskList(world)) {
        list->tasks.push_back(task);
    } else {
        world.visit.playerTask = task;
    }
}

void closeList(World& world, Call& call) {
    if (argInt(call, 0) == noTaskList) {
        return; // a list that failed to open: the game ignores it
    }
    TaskListRecord* list = taskListWith(world, argInt(call, 0));
    if (list == nullptr || !list->open) {
        fault(world, Fault::TaskListNotOpen, hex32(static_cast<std::uint32_t>(argInt(call, 0))));
        return;
    }
    list->open = false;
}

void clearTasks(World& world, Call& call) {
    if (checkPlayerPed(world, call, "clearing tasks")) {
        world.visit.playerTask = PlayerTask{};
    }
}

void performList(World& world, Call& call) {
    resultInt(call, 0);
    if (!checkPlayerPed(world, call, "a task list") || argInt(call, 1) == noTaskList) {
        return; // a list that failed to open plays nothing
    }
    const TaskListRecord* list = taskListWith(world, argInt(call, 1));
    if (list == nullptr || list->open) {
        fault(world, Fault::TaskListNotReady, hex32(static_cast<std::uint32_t>(argInt(call, 1))));
        return;
    }
    if (!list->tasks.empty()) {
        world.visit.playerTask = list->tasks.back();
    }
}

// Frees the list's slot and clears the handle. What was handed to a character
// goes on; a cleared handle, or one of a list that failed to open, is ignored.
void releaseList(World& world, Call& call) {
    auto* handle = argPointer<std::int32_t>(call, 0);
    if (*handle == 0 || *handle == noTaskList) {
        return;
    }
    auto& lists = world.visit.taskLists;
    const auto held = std::find_if(lists.begin(), lists.end(), [&](const TaskListRecord& list) {
        return list.handle == *handle;
    });
    if (held == lists.end()) {
        fault(world, Fault::TaskListNotHeld, hex32(static_cast<std::uint32_t>(*handle)));
        return;
    }
    lists.erase(held);
    *handle = 0;
}

void speechBusy(World& world, Call& call) {
    resultInt(call, world.visit.speechBusy);
}

void sayLine(World& world, Call& call) {
    if (!checkPlayerPed(world, call, "a spoken line")) {
        return;
    }
    const auto* record = argPointer<const std::uint64_t>(call, 1);
    SpokenLine line;
    line.frame = world.frame;
    for (int i = 0; i < 8; ++i) {
        line.slots[i] = record[i];
    }
    const char* text = reinterpret_cast<const char*>(static_cast<std::uintptr_t>(record[0]));
    line.text = text != nullptr ? text : "";
    world.visit.spoken.push_back(line);
}

const NativeSpec natives[] = {
    {0x4605C66E0F935F83, "IS_PLAYER_TARGETTING_ANYTHING", "i", isTargeting},
    {0xAE663DDD99C8A670, "GET_PLAYER_TARGET_ENTITY", "ip", targetEntity},
    {0xCF8176912DDA4EA5, "IS_ENTITY_A_PED", "E", isPed},
    {0xC9D55B1A358A5BF7, "IS_PED_MODEL", "Ci", hasModel},
    {0x5BC448CB78FA3E88, "TASK_GO_TO_COORD_ANY_MEANS", "Cffffiiif", walkTo},
    {0xE8854A4326B9E12B, "OPEN_SEQUENCE_TASK", "p", openList},
    {0x4D1F61FC34AF3CD1, "TASK_START_SCENARIO_AT_POSITION", "Ciffffiiiifi", scenarioAt},
    {0x39E72BC99E6360CB, "CLOSE_SEQUENCE_TASK", "T", closeList},
    {0xE1EF3C1216AFF2CD, "CLEAR_PED_TASKS", "Cii", clearTasks},
    {0x5ABA3986D90D8A3B, "TASK_PERFORM_SEQUENCE", "CT", performList},
    {0x3841422E9C488D8C, "CLEAR_SEQUENCE_TASK", "p", releaseList},
    {0x4200F14D6F840A9A, "IS_INTERIOR_SCENE", "", speechBusy},
    {0x8E04FEDD28D42462, "PLAY_PED_AMBIENT_SPEECH_NATIVE", "Cp", sayLine},
};

} // namespace

std::span<const NativeSpec> pedNatives() {
    return natives;
}

} // namespace sim
