#include "native/feed.h"

#include "native/invoke.h"
#include "native/natives.h"

namespace {

constexpr std::int32_t toastDuration = 450; // as the game's own transaction toasts
constexpr const char* soundSet = "Transaction_Feed_Sounds";
constexpr const char* iconDictionary = "itemtype_textures";
constexpr const char* icon = "ITEMTYPE_BANK_DEBT";
constexpr const char* colour = "COLOR_PURE_WHITE";
// The text is a label with one number in it.
constexpr std::int32_t labelWithNumber = 2;

// The game may read the records after the call returns, as it reads HUD texts:
// they live in static storage, like every text they point to.
std::uint64_t durationRecord[4];
std::uint64_t dataRecord[7];

} // namespace

void postBankToast(BankToast toast, std::int32_t dollars) {
    const BankToastWords& words = bankToastWords[static_cast<int>(toast)];
    const GameString text = callString(native::VarString, labelWithNumber, words.label, dollars);
    durationRecord[0] = toSlot(toastDuration);
    durationRecord[1] = toSlot(soundSet);
    durationRecord[2] = toSlot(words.sound);
    durationRecord[3] = 0;
    dataRecord[0] = 0;
    dataRecord[1] = toSlot(text);
    dataRecord[2] = toSlot(iconDictionary);
    dataRecord[3] = toSlot(hashOf(icon));
    dataRecord[4] = 0;
    dataRecord[5] = toSlot(hashOf(colour));
    dataRecord[6] = 0;
    callInt(native::FeedToastRight, durationRecord, dataRecord, true);
}
