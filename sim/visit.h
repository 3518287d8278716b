#pragma once
// Driving a visit to the bank as a player would: what is offered, completing a
// prompt by its text, the counters and their clerks, what the HUD shows.

#include "sim/world.h"
#include "world/counters.h"

#include <span>
#include <string>
#include <vector>

namespace sim {

// A counter as the game world has it: the clerk stands at the anchor.
struct BankCounter {
    Vec3 anchor;                   // where the clerk stands
    float reach;                   // how near the anchor counts as at the counter
    Vec3 standSpot;                // where the player is served
    std::int32_t heading;          // the player's heading there, whole degrees
    Entity clerk;                  // the clerk's handle
    std::int32_t clerkPromptGroup; // the clerk's prompt group
};
// The handle of the first counter's clerk; the others follow in counter order.
constexpr Entity firstClerk = 0x3001;
// The prompt group of the first counter's clerk; the others follow likewise.
constexpr std::int32_t firstClerkPromptGroup = 0x7101;
// Every counter of the plug-in's table, in its order, each with a clerk.
std::span<const BankCounter> bankCounters();
// The model every bank clerk has.
constexpr const char* bankClerkModel = "S_M_M_BankClerk_01";

// A prompt as the player sees it when the script last yielded.
struct OfferedPrompt {
    std::string text;       // what the player reads
    std::string control;    // the control's name beside it
    std::int32_t group = 0; // the prompt group it is shown in, 0 for none
};
// Every prompt offered when the script last yielded, in registration order.
std::vector<OfferedPrompt> offeredPrompts();
// The texts of those prompts.
std::vector<std::string> offeredTexts();
// Whether the first prompt registered with this text was offered.
bool offered(const std::string& text);

// The player completes the prompt with this text: accepted only if it was offered
// when the script last yielded; the next frame reports it.
bool completePrompt(const std::string& text);
// The first prompt registered with this text, or null.
const SimPrompt* promptWithText(const std::string& text);
// Reports a completion in the next frame whether or not the prompt was offered:
// for prompts that no menu offers yet.
bool forceCompletion(const std::string& text);

// Moves the position one walking step toward the goal; true once it stands there.
bool stepToward(Vec3& position, const Vec3& goal, float pace);

// Adds a character (or, with isPed false, an object) to the world; returns its handle.
Entity addPed(Hash model, const Vec3& position, bool isPed = true);
// The player targets this entity from the next frame on.
void targetEntity(Entity entity);
// The player targets nothing.
void stopTargeting();

// What the HUD showed in the latest frame, text by text.
std::vector<std::string> hudTexts();

// Before the frame: completions reported, the walk moved, the HUD cleared.
void beginVisitFrame(World& world);
// After the frame: what is offered and what the HUD shows is read back.
void endVisitFrame(World& world);

} // namespace sim
