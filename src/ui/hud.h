#pragma once
// The HUD: text drawn in the game's title font, and the bank balance with its
// icon while the player stands at a counter.

#include <cstdint>

namespace native {
// clang-format off: each hash beside its name in the public native references
constexpr std::uint64_t SetTextColor = 0x50A41AD966910F03;       // _SET_TEXT_COLOR
constexpr std::uint64_t SetTextScale = 0x4170B650590B3B00;       // SET_TEXT_SCALE
constexpr std::uint64_t SetTextCentre = 0xBE5261939FBECB8C;      // _SET_TEXT_CENTRE
constexpr std::uint64_t DisplayText = 0xD79334A4BB99BAD1;        // _DISPLAY_TEXT
constexpr std::uint64_t TextureDictLoaded = 0x54D6900929CCF162;  // HAS_STREAMED_TEXTURE_DICT_LOADED
constexpr std::uint64_t RequestTextureDict = 0xC1BA29DF5631B0F8; // REQUEST_STREAMED_TEXTURE_DICT
constexpr std::uint64_t DrawSprite = 0xC9884ECADE94CB34;         // DRAW_SPRITE
constexpr std::uint64_t ReleaseTextureDict =
    0x4ACA10A91F66F1E2; // SET_STREAMED_TEXTURE_DICT_AS_NO_LONGER_NEEDED
// clang-format on
} // namespace native

// The game reads a drawn text after the call returns, so each line of the HUD
// keeps its own copy until that line is drawn again.
enum class HudLine : std::uint8_t { BalanceShadow, Balance, SaveWarning };
constexpr int hudLineCount = 3;

// "$" and the balance in whole dollars, composed once per frame.
struct BalanceText {
    char chars[16] = "$0";
};

struct HudColour {
    std::int32_t r, g, b, a;
};

// Draws one text on the HUD in the given line's copy.
void drawHudText(HudLine line, const char* text, float x, float y, HudColour colour, bool textFlag,
                 float scaleX, float scaleY);
// Fills the text from the balance as it stands now.
void composeBalanceText(BalanceText& balanceText);
// The balance, its shadow and the icon.
void drawBalanceReadout(const BalanceText& balanceText);

// Shown below the balance while the most recent save has failed.
inline constexpr const char* saveWarningText = "Balance not saved - see Teller.log";
void drawSaveWarning();
