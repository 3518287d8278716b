#pragma once
// What the game holds for a visit to the bank: prompts, characters and what the
// player targets, the player's tasks, speech, cash, death and what the HUD shows.

#include "native/types.h"
#include "sim/handles.h"

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace sim {

struct World;

// How a prompt is completed, as the game was told at registration.
enum class PromptMode { Unset, Hold, Standard };

// A prompt as the game holds it.
struct SimPrompt {
    PromptId handle = 0;                 // the handle the game gave out
    std::string text;                    // read from the game string when it is set
    PromptMode mode = PromptMode::Unset; // the mode given at registration
    std::string control;                 // the control's name, as the player sees its button
    bool enabled = false;                // the first switch
    bool visible = false;                // the second switch
    std::int32_t group = 0;              // the prompt group it was put in, 0 for none
    bool registered = false;             // registration has ended
    std::int32_t owner = 0;              // the script thread that registered it
    bool offeredAtYield = false;         // both switches on when the script last yielded
    bool pendingCompletion = false;      // the player completed it; the next frame reports it
    bool completedThisFrame = false;     // the completion query of its mode answers 1 this frame
};

// A character or an object in the world.
struct SimPed {
    Entity handle = 0;            // its entity handle
    Hash model = 0;               // its model's hash
    Vec3 position;                // where it stands
    std::int32_t promptGroup = 0; // its prompt group, for a character
    bool isPed = true;            // false for an object
};

// What the player character is doing.
enum class Activity { None, Walking, Scenario };

// The player's current task.
struct PlayerTask {
    Activity activity = Activity::None; // walking, in a scenario, or nothing
    Vec3 point;                         // the walk's goal, or where the scenario is played
    Hash scenario = 0;                  // the scenario's hash, for a scenario
    float heading = 0.0f;               // the heading of the scenario
};

// A task list the game holds, from its opening until it is released.
struct TaskListRecord {
    std::int32_t handle = 0;       // the handle the game gave out
    bool open = true;              // false once closed
    std::vector<PlayerTask> tasks; // the tasks given while it was open
};

// What the game writes as the handle when no task list is free.
constexpr std::int32_t noTaskList = -1;

// A line the player said.
struct SpokenLine {
    std::uint64_t frame = 0;     // the frame it was said in
    std::string text;            // slot 0's text
    std::uint64_t slots[8] = {}; // the record's eight slots as passed
};

// One text drawn on the HUD this frame.
struct HudTextDraw {
    GameString string = 0;       // the game string drawn
    std::string text;            // resolved when the frame ends, as the game renders it
    float x = 0.0f;              // screen position, as a fraction of the width
    float y = 0.0f;              // and of the height
    std::int32_t colour[4] = {}; // r, g, b, a of the text colour native
    float scaleX = 0.0f;         // the scale native's first argument
    float scaleY = 0.0f;         // and its second
    bool option = false;         // the text option native's yes or no
};

// One sprite drawn on the HUD this frame.
struct SpriteDraw {
    std::string dictionary; // the texture dictionary's name
    std::string texture;    // the texture's name
    float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f,
          rotation = 0.0f;         // screen fractions and degrees
    std::int32_t colour[4] = {};   // r, g, b, a
    std::int32_t last = 0;         // the last argument
    bool dictionaryLoaded = false; // whether the dictionary had loaded when it was drawn
};

// The style the text natives set for the next text drawn.
struct TextStyle {
    std::int32_t colour[4] = {255, 255, 255, 255}; // r, g, b, a
    float scaleX = 1.0f;                           // horizontal scale
    float scaleY = 1.0f;                           // vertical scale
    bool option = false;                           // the text option
};

// A toast the game's transaction feed showed.
struct FeedToast {
    std::uint64_t frame = 0; // the frame it was posted in
    std::string text;        // as the player reads it: "Bank Loan Received $300"
    std::string sound;       // the sound played with it
};

// What the game does when asked to take more cash than the player has.
enum class OverdrawnTake {
    Refused,      // nothing taken, and the call answers 0
    TakesAllThere // all the cash taken and no more, and the call answers 1
};

// The visit's part of the world.
struct VisitWorld {
    // A bank clerk at each counter of the plug-in's table.
    VisitWorld();

    std::vector<SimPrompt> prompts; // every prompt held, in the order registered
    // The handle of the first prompt the game gives out.
    static constexpr PromptId firstPrompt = handleOf(HandleKind::Prompt, 0x500);
    PromptId nextPrompt = firstPrompt;        // the handle the next prompt gets
    static constexpr PromptId promptStep = 7; // between one prompt's handle and the next
    std::size_t pluginPromptsMade = 0;        // registered by the plug-in, every run of it
    // The handles of prompts the script deleted: any later use of one is a fault.
    std::set<PromptId> deletedPrompts;

    // A bank clerk stands at each counter; tests add other characters and objects.
    std::vector<SimPed> peds;
    bool targeting = false; // whether the player targets something
    Entity target = 0;      // what the player targets

    PlayerTask playerTask; // the player's current task
    // Like the game, a small fixed pool: a list's slot is free again only once it
    // is released, and an open with every slot held fails.
    std::vector<TaskListRecord> taskLists; // held, in no particular order
    std::size_t taskListSlots = 16;        // how many lists the game holds at once
    std::int32_t firstTaskList = handleOf(HandleKind::TaskList, 0x6000); // the handle of slot 0
    int failedTaskListOpens = 0;    // opens refused with every slot held
    float walkStepPerFrame = 0.05f; // walking pace, metres per frame

    std::int32_t speechBusy = 0; // what the interior-scene query answers; 0 allows the thanks line
    std::vector<SpokenLine> spoken; // every line said, in order

    std::int64_t cash = 0;                                // cents; never below 0
    OverdrawnTake overdrawnTake = OverdrawnTake::Refused; // a take beyond the cash
    bool dead = false;                                    // what the death query answers

    std::vector<FeedToast> toasts; // every toast posted, in order
    std::int32_t lastToastId = 0;  // the message id of the latest toast

    TextStyle nextTextStyle;           // the style of the next text drawn
    std::vector<HudTextDraw> hudTexts; // this frame's
    std::vector<SpriteDraw> sprites;   // this frame's
    bool dictionaryLoaded = false;     // the HUD texture dictionary has loaded
    bool dictionaryRequested = false;  // loads by the next frame
    int dictionaryQueries = 0;         // this frame's
    int dictionaryRequests = 0;        // this frame's
    int dictionaryReleases = 0;        // this frame's
};

// The handle the game gives the next prompt registered, whoever registers it.
PromptId takePromptHandle(World& world);
// Another script of the game registers a prompt of its own and has it offered
// since the last frame; Teller must leave it so.
PromptId registerOtherScriptsPrompt(World& world, const std::string& text);
// A prompt registered by the given thread, of the mode given, not offered. While
// that thread runs (the game's, another copy's of Teller) touching it is a fault.
PromptId registerPromptOfThread(World& world, std::int32_t thread, const std::string& text,
                                PromptMode mode);
// A new game session frees every prompt; with handToGame the game's own scripts
// register prompts of their own under the handles the hooked script's had.
void freeEveryPrompt(World& world, bool handToGame);
// The prompts the hooked script registered (in any of its runs) that the game still holds.
std::size_t scriptPromptCount(const World& world);

} // namespace sim
