// The game's transaction feed: the toasts its own scripts post for a bank loan
// and a repaid debt, with the records filled as those scripts fill them.

#include "sim/dispatch.h"
#include "sim/game_strings.h"
#include "sim/sim.h"

#include <cstring>
#include <string>

namespace sim {
namespace {

// The labels the bank's toasts use, in the game's English.
struct FeedLabel {
    const char* label;
    const char* english;
};
constexpr FeedLabel feedLabels[] = {
    {"MISSION_COMPLETE_LOAN_FEED", "Bank Loan Received"},
    {"MISSION_COMPLETE_BANK_FEED", "Bank Debt Repaid"},
};

const char* englishOf(const std::string& label) {
    for (const FeedLabel& known : feedLabels) {
        if (label == known.label) {
            return known.english;
        }
    }
    return nullptr;
}

bool textIs(std::uint64_t slot, const char* wanted) {
    const auto* text = reinterpret_cast<const char*>(static_cast<std::uintptr_t>(slot));
    return text != nullptr && std::strcmp(text, wanted) == 0;
}

bool fitsInt32(std::uint64_t slot) {
    return slot >> 32 == 0;
}

// {duration, sound set, sound, 0}; the sound is the one of a loan or a repayment.
bool durationRecordFits(World& world, const std::uint64_t* record) {
    const bool fits =
        record != nullptr && fitsInt32(record[0]) && static_cast<std::int32_t>(record[0]) > 0 &&
        textIs(record[1], "Transaction_Feed_Sounds") &&
        (textIs(record[2], "Transaction_Negative") || textIs(record[2], "Transaction_Positive")) &&
        record[3] == 0;
    if (!fits) {
        fault(world, Fault::FeedDurationRecord);
    }
    return fits;
}

// {0, text, "itemtype_textures", icon hash, 0, colour hash, 0}; the text a label
// of the bank's toasts with its number, made in this frame.
const GameStringRecord* dataRecordText(World& world, const std::uint64_t* record) {
    const GameStringRecord* text = record != nullptr ? findGameString(world, record[1]) : nullptr;
    const bool fits = text != nullptr && text->kind == 2 && englishOf(text->format) != nullptr &&
                      record[0] == 0 && textIs(record[2], "itemtype_textures") &&
                      record[3] == gameHash("ITEMTYPE_BANK_DEBT") && record[4] == 0 &&
                      record[5] == gameHash("COLOR_PURE_WHITE") && record[6] == 0;
    if (!fits) {
        fault(world, Fault::FeedDataRecord);
        return nullptr;
    }
    return text;
}

void postToastRight(World& world, Call& call) {
    const auto* duration = argPointer<const std::uint64_t>(call, 0);
    const auto* data = argPointer<const std::uint64_t>(call, 1);
    const bool durationFits = durationRecordFits(world, duration);
    const GameStringRecord* text = dataRecordText(world, data);
    if (!durationFits || text == nullptr) {
        resultInt(call, 0);
        return;
    }
    FeedToast toast;
    toast.frame = world.frame;
    toast.text = std::string(englishOf(text->format)) + " $" + std::to_string(text->number);
    toast.sound = reinterpret_cast<const char*>(static_cast<std::uintptr_t>(duration[2]));
    world.visit.toasts.push_back(toast);
    resultInt(call, ++world.visit.lastToastId);
}

const NativeSpec natives[] = {
    {0xB249EBCB30DD88E0, "_UI_FEED_POST_SAMPLE_TOAST_RIGHT", "ppi", postToastRight},
};

} // namespace

std::span<const NativeSpec> feedNatives() {
    return natives;
}

} // namespace sim
