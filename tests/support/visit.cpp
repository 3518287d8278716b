#include "support/visit.h"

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
    complete("Banking");
    sim::stopTargeting();
    for (int frame = 0; frame < 200 && !sim::offered("Deposits"); ++frame) {
        sim::runFrame();
    }
    ASSERT_TRUE(sim::offered("Deposits")) << "the player never arrived";
}

void openDepositMenu() {
    complete("Deposits");
}

void deposit(std::int64_t cents) {
    sim::world().visit.cash = cents;
    sim::runFrame();
    complete("Cash-in all your money");
}

std::string hudMarkup(const std::string& text) {
    return "<FONT FACE='$title' COLOR='#%04X'>" + text + "</FONT>";
}

namespace {
std::string withoutMarkup(const std::string& line) {
    const std::string prefix = hudMarkup("");
    const std::size_t start = prefix.size() - 7;
    if (line.size() < prefix.size() || line.compare(0, start, prefix, 0, start) != 0) {
        return "?" + line;
    }
    return line.substr(start, line.size() - prefix.size());
}
} // namespace

std::string shownBalance() {
    const auto texts = sim::hudTexts();
    if (texts.size() != 2 && texts.size() != 3) {
        return "";
    }
    return withoutMarkup(texts[1]);
}

std::string shownSaveWarning() {
    const auto texts = sim::hudTexts();
    return texts.size() == 3 ? withoutMarkup(texts[2]) : "";
}
