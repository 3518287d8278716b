/*
 * Wraps the simulated player's steps for tests, so that a prompt not offered or a walk not
 * finished fails the running test. visitCounter chains the smaller steps up to the main menu, from
 * which openDepositMenu and then deposit carry on.
 */
#include "support/visit.h"
#include "ui/prompt_table.h"

#include <gtest/gtest.h>

namespace {

// Enough for the longest walk up to a stand spot at walking pace.
constexpr std::int64_t framesToArrive = 200;

} // namespace

void placePlayer(const Vec3& position) {
    sim::placePlayer(sim::pointPlace(position));
}

void standAtCounter(int counter) {
    sim::placePlayer(sim::counterPlace(counter));
}

void targetClerk(int counter) {
    sim::targetClerk(counter);
}

void complete(const std::string& text) {
    // A failed ASSERT returns from this helper alone; the caller goes on to its next step.
    ASSERT_EQ(sim::complete(text), sim::Outcome::Done) << '"' << text << "\" is not offered";
}

void visitCounter(int counter) {
    standAtCounter(counter);
    targetClerk(counter);
    // A frame has to pass so that the new place and target are seen before "Banking" is completed.
    sim::runFrame();
    complete(promptText(PromptKey::Banking));
    sim::stopTargeting();
    ASSERT_EQ(
        sim::waitUntil(sim::offeredCondition(promptText(PromptKey::Deposits)), framesToArrive),
        sim::Outcome::Done)
        << "the player never arrived";
}

void openDepositMenu() {
    complete(promptText(PromptKey::Deposits));
}

void deposit(std::int64_t cents) {
    sim::setCash(cents);
    // The new cash needs a frame as well before the prompt is completed.
    sim::runFrame();
    complete(promptText(PromptKey::CashInAll));
}

std::string hudMarkup(const std::string& text) {
    // The %04X stays in the result as plain text; nothing is formatted here.
    return "<FONT FACE='$title' COLOR='#%04X'>" + text + "</FONT>";
}

void sim::PrintTo(const HudShown& shown, std::ostream* out) {
    *out << "{balance \"" << shown.balance << "\", below \"" << shown.below << "\", "
         << (shown.icon ? "with" : "without") << " icon}";
}

std::string textOnControl(const std::string& text, const std::string& control) {
    return text + " on " + control;
}

std::vector<std::string> offeredOnControls() {
    std::vector<std::string> offers;
    for (const sim::OfferedPrompt& prompt : sim::offeredPrompts()) {
        offers.push_back(textOnControl(prompt.text, prompt.control));
    }
    return offers;
}
