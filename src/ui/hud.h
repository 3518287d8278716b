#pragma once
// The HUD: text drawn in the game's title font, and the bank balance with its
// icon while the player stands at a counter.

#include <cstdint>

namespace native {
// clang-format off: each hash beside its name in the public native references
// The four text natives are no-ops (_SET_TEXT_COLOR, _DISPLAY_TEXT) or gone since game
// build 1436 (SET_TEXT_SCALE, SET_TEXT_CENTRE); they work only because the hook redirects them.
constexpr std::uint64_t SetTextColor = 0x50A41AD966910F03;       // _SET_TEXT_COLOR
constexpr std::uint64_t SetTextScale = 0x4170B650590B3B00;       // SET_TEXT_SCALE
constexpr std::uint64_t SetTextCentre = 0xBE5261939FBECB8C;      // SET_TEXT_CENTRE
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
enum class HudLine : std::uint8_t { BalanceShadow, Balance, Debt, SaveWarning };
// How many HUD lines keep a copy.
constexpr int hudLineCount = 4;

// "$" and the balance in whole dollars, composed once per frame.
struct BalanceText {
    char chars[16] = "$0"; // NUL-terminated; room for "$-21474836"
};

// "Debt $330", composed once per frame while a debt is recorded.
struct DebtText {
    bool shown = false;  // a debt is recorded: the line is drawn
    char chars[96] = ""; // NUL-terminated; room for the label and "$2147483647"
};

// A text colour, each channel 0 to 255.
struct HudColour {
    std::int32_t r, g, b, a; // red, green, blue, opacity
};

// Where and how one line of the readout is drawn, in screen fractions.
struct HudTextPlace {
    float x, y;       // the text's position
    HudColour colour; // the text colour
    float scale;      // both axes
};

// Where the readout's icon is drawn, in screen fractions.
struct HudSpritePlace {
    float x, y, width, height; // the sprite's position and size
};

// The readout's places, written as the exact floats a static_assert holds them to:
// The black shadow, drawn first.
inline constexpr HudTextPlace balanceShadowPlace{0.9352f, 0.067f, {0, 0, 0, 255}, 0.6f};
// The light text, drawn over it.
inline constexpr HudTextPlace balanceTextPlace{0.93500006f, 0.065f, {240, 255, 255, 255}, 0.6f};
// The icon right of the text.
inline constexpr HudSpritePlace balanceIconPlace{0.969f, 0.081499994f, 0.018f, 0.033f};

// The debt just below the balance, smaller, in the balance's colour.
inline constexpr HudTextPlace debtPlace{0.92f, 0.1f, {240, 255, 255, 255}, 0.35f};
// The save warning below the balance, smaller and in amber; below the debt when
// that is shown.
inline constexpr HudTextPlace saveWarningPlace{0.865f, 0.1f, {255, 200, 120, 255}, 0.3f};
inline constexpr HudTextPlace saveWarningBelowDebtPlace{0.865f, 0.128f, {255, 200, 120, 255}, 0.3f};

// Draws one text on the HUD in the given line's copy.
void drawHudText(HudLine line, const char* text, float x, float y, HudColour colour, bool textFlag,
                 float scaleX, float scaleY);
// Fills the text from the balance, in cents, as it stands now.
void composeBalanceText(BalanceText& balanceText, std::int32_t balanceCents);
// The balance, its shadow and the icon.
void drawBalanceReadout(const BalanceText& balanceText);

// Fills the text from the debt in whole dollars; none is shown for 0 or less.
void composeDebtText(DebtText& debtText, std::int32_t debtDollars);
// The debt line, when the text says one is shown.
void drawDebtLine(const DebtText& debtText);

// Shown below the balance while the most recent save has failed.
inline constexpr const char* saveWarningText = "Balance not saved - see Teller.log";
// Draws the save warning, below the debt line when that is drawn.
void drawSaveWarning(bool belowDebt = false);
