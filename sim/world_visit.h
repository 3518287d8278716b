#pragma once
// What the game holds for a visit to the bank: prompts, characters and what the
// player targets, the player's tasks, speech, cash, death and what the HUD shows.

#include "native/types.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace sim {

enum class PromptMode { Unset, Hold, Standard };

struct SimPrompt {
    PromptId handle = 0;
    std::string text; // read from the game string when it is set
    PromptMode mode = PromptMode::Unset;
    std::string control;  // the control's name, as the player sees its button
    bool enabled = false; // the first switch
    bool visible = false; // the second switch
    std::int32_t group = 0;
    bool registered = false;     // registration has ended
    bool offeredAtYield = false; // both switches on when the script last yielded
    bool pendingCompletion = false;
    bool completedThisFrame = false;
};

struct SimPed {
    Entity handle = 0;
    Hash model = 0;
    Vec3 position;
    std::int32_t promptGroup = 0;
    bool isPed = true; // false for an object
};

enum class Activity { None, Walking, Scenario };

struct PlayerTask {
    Activity activity = Activity::None;
    Vec3 point; // the walk's goal, or where the scenario is played
    Hash scenario = 0;
    float heading = 0.0f;
};

// A task list the game holds, from its opening until it is released.
struct TaskListRecord {
    std::int32_t handle = 0;
    bool open = true;
    std::vector<PlayerTask> tasks;
};

// What the game writes as the handle when no task list is free.
constexpr std::int32_t noTaskList = -1;

struct SpokenLine {
    std::uint64_t frame = 0;
    std::string text; // slot 0's text
    std::uint64_t slots[8] = {};
};

struct HudTextDraw {
    GameString string = 0;
    std::string text; // resolved when the frame ends, as the game renders it
    float x = 0.0f;
    float y = 0.0f;
    std::int32_t colour[4] = {};
    float scaleX = 0.0f;
    float scaleY = 0.0f;
    bool option = false;
};

struct SpriteDraw {
    std::string dictionary;
    std::string texture;
    float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f, rotation = 0.0f;
    std::int32_t colour[4] = {};
    std::int32_t last = 0;
    bool dictionaryLoaded = false;
};

struct TextStyle {
    std::int32_t colour[4] = {255, 255, 255, 255};
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    bool option = false;
};

// What the game does when asked to take more cash than the player has.
enum class OverdrawnTake {
    Refused,      // nothing taken, and the call answers 0
    TakesAllThere // all the cash taken and no more, and the call answers 1
};

struct VisitWorld {
    VisitWorld();

    std::vector<SimPrompt> prompts;
    PromptId nextPrompt = 0x500;

    // A bank clerk stands at each counter; tests add other characters and objects.
    std::vector<SimPed> peds;
    bool targeting = false;
    Entity target = 0;

    PlayerTask playerTask;
    // Like the game, a small fixed pool: a list's slot is free again only once it
    // is released, and an open with every slot held fails.
    std::vector<TaskListRecord> taskLists; // held, in no particular order
    std::size_t taskListSlots = 16;
    std::int32_t firstTaskList = 0x6000; // the handle of slot 0
    int failedTaskListOpens = 0;
    float walkStepPerFrame = 0.05f; // walking pace, metres per frame

    std::int32_t speechBusy = 0; // what the interior-scene query answers; 0 allows the thanks line
    std::vector<SpokenLine> spoken;

    std::int64_t cash = 0; // cents; never below 0
    OverdrawnTake overdrawnTake = OverdrawnTake::Refused;
    bool dead = false;

    TextStyle nextTextStyle;
    std::vector<HudTextDraw> hudTexts; // this frame's
    std::vector<SpriteDraw> sprites;   // this frame's
    bool dictionaryLoaded = false;
    bool dictionaryRequested = false; // loads by the next frame
    int dictionaryQueries = 0;        // this frame's
    int dictionaryRequests = 0;       // this frame's
    int dictionaryReleases = 0;       // this frame's
};

} // namespace sim
