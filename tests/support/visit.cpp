#include "support/visit.h"
#include "ui/prompt_table.h"

#include <gtest/gtest.h>

void placePlayer(const Vec3& position) {
    sim::world().player.position = position;
}

void standAtCounter(int counter) {
    placePlayer(sim::bankCounters()[static_cast<std::size_t>(counter)].anchor);
}

void targetClerk(int counter) {
    sim::targetEntity(sim::bankCounters()[static_cast<std::size_t>(counter)].clerk);
}

void complete(const std::string& text) {
    ASSERT_TRUE(sim::completePrompt(text)) << '"' << text << "\" is not offered";
    sim::runFrame();
}

void visitCounter(int counter) {
    standAtCounter(counter);
    targetClerk(counter);
    sim::runFrame();
    complete(promptText(PromptKey::Banking));
    sim::stopTargeting();
    for (int frame = 0; frame < 200 && !sim::offered(promptText(PromptKey::Deposits)); ++frame) {
        sim::runFrame();
    }
    ASSERT_TRUE(sim::offered(promptText(PromptKey::Deposits))) << "the player never arrived";
}

void openDepositMenu() {
    complete(promptText(PromptKey::Deposits));
}

void deposit(std::int64_t cents) {
    sim::world().visit.cash = cents;
    sim::runFrame();
    complete(promptText(PromptKey::CashInAll));
}

std::string hudMarkup(const std::string& text) {
    return "<FONT FACE='$title' COLOR='#%04X'>" + text + "</FONT>";
}

std::string shownBalance() {
    const auto texts = sim::hudTexts();
    if (texts.size() != 2) {
        return "";
    }
    const std::string prefix = hudMarkup("");
    const std::string& line = texts[1];
    const std::size_t start = prefix.size() - 7;
    if (line.size() < prefix.size() || line.compare(0, start, prefix, 0, start) != 0) {
        return "?" + line;
    }
    return line.substr(start, line.size() - prefix.size());
}
