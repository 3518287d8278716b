#pragma once
// Driving a visit to the bank as a player would: what is offered, completing a
// prompt by its text, the counters and their clerks, what the HUD shows.

#include "sim/world.h"

#include <array>
#include <string>
#include <vector>

namespace sim {

// A counter as the game world has it: the clerk stands at the anchor.
struct BankCounter {
    Vec3 anchor;
    float reach; // how near the anchor counts as at the counter
    Vec3 standSpot;
    std::int32_t heading;
    Entity clerk;
    std::int32_t clerkPromptGroup;
};
const std::array<BankCounter, 4>& bankCounters();
constexpr const char* bankClerkModel = "S_M_M_BankClerk_01";

// A prompt as the player sees it when the script last yielded.
struct OfferedPrompt {
    std::string text;
    std::string control;
    std::int32_t group = 0;
};
std::vector<OfferedPrompt> offeredPrompts();
std::vector<std::string> offeredTexts();
// Whether any prompt of this text was offered when the script last yielded.
bool offered(const std::string& text);

// The player completes the prompt with this text: accepted only if it was offered
// when the script last yielded; the next frame reports it.
bool completePrompt(const std::string& text);
// The most recently registered prompt of this text: the current run's.
const SimPrompt* promptWithText(const std::string& text);
// Reports a completion in the next frame whether or not the prompt was offered:
// for prompts that no menu offers yet.
bool forceCompletion(const std::string& text);

// Moves the position one walking step toward the goal; true once it stands there.
bool stepToward(Vec3& position, const Vec3& goal, float pace);

Entity addPed(Hash model, const Vec3& position, bool isPed = true);
void targetEntity(Entity entity);
void stopTargeting();

// What the HUD showed in the latest frame, text by text.
std::vector<std::string> hudTexts();

// Around each frame: completions reported, the walk moved, the HUD read back.
void beginVisitFrame(World& world);
void endVisitFrame(World& world);

} // namespace sim
