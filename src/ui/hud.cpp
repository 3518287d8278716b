/*
 * Turns the balance, the debt and the save warning into HUD text and draws them, with an icon
 * beside the balance. The compose functions fill a caller's buffer and draw nothing; the draw
 * functions then pass such a buffer, with a place from the header, down to drawHudText. There the
 * text is wrapped in font markup inside a static buffer owned by its HudLine, so two texts shown
 * in the same frame need different lines.
 */
#include "ui/hud.h"

#include "native/invoke.h"
#include "native/natives.h"
#include "ui/shown_texts.h"

#include <bit>
#include <charconv>
#include <cstring>

namespace {

constexpr const char markupPrefix[] = "<FONT FACE='$title' COLOR='#%04X'>";
constexpr const char markupSuffix[] = "</FONT>";
constexpr std::size_t prefixLength = sizeof markupPrefix - 1;
constexpr std::size_t suffixLength = sizeof markupSuffix - 1;
// Counted in bytes, not characters, and without the markup around the text.
constexpr std::size_t maxTextLength = 200;

// One markup copy per HUD line; it lives until that line is drawn again.
char markupCopies[hudLineCount][prefixLength + maxTextLength + suffixLength + 1];

// Compares patterns rather than values, so a literal that is off by a single rounding step stops
// the build.
constexpr bool hasBits(float value, std::uint32_t bits) {
    return std::bit_cast<std::uint32_t>(value) == bits;
}
// The decimals above are the exact floats the readout is drawn with.
static_assert(hasBits(balanceShadowPlace.x, 0x3F6F6944) &&
                  hasBits(balanceShadowPlace.y, 0x3D89374C),
              "the shadow text sits at 0.9352, 0.067");
// The long literal matters: 0.935f is 0x3F6F5C29, one step below the pattern required here.
static_assert(hasBits(balanceTextPlace.x, 0x3F6F5C2A) && hasBits(balanceTextPlace.y, 0x3D851EB8),
              "the light text sits at 0.93500006, 0.065");
static_assert(hasBits(balanceShadowPlace.scale, 0x3F19999A) &&
                  hasBits(balanceTextPlace.scale, 0x3F19999A),
              "both texts are drawn at scale 0.6");
static_assert(hasBits(balanceIconPlace.x, 0x3F781062) && hasBits(balanceIconPlace.y, 0x3DA6E978) &&
                  hasBits(balanceIconPlace.width, 0x3C9374BC) &&
                  hasBits(balanceIconPlace.height, 0x3D072B02),
              "the icon sits at 0.969, 0.081499994, 0.018 wide, 0.033 high");

constexpr const char* textureDictionary = "hud_textures";
constexpr const char* balanceIcon = "camp_tent";

// Cuts the text to maxTextLength, so a text of 250 bytes keeps its first 200 and the closing tag
// still fits. The result points into markupCopies and must not be freed.
const char* copyMarkup(HudLine line, const char* text) {
    char* copy = markupCopies[static_cast<int>(line)];
    std::size_t length = std::strlen(text);
    length = length < maxTextLength ? length : maxTextLength;
    std::memcpy(copy, markupPrefix, prefixLength);
    std::memcpy(copy + prefixLength, text, length);
    // The extra byte is the suffix's own NUL, which ends the copy.
    std::memcpy(copy + prefixLength + length, markupSuffix, suffixLength + 1);
    return copy;
}

} // namespace

void drawHudText(HudLine line, const char* text, float x, float y, HudColour colour, bool textFlag,
                 float scaleX, float scaleY) {
    // Colour, scale and centring are set ahead of DisplayText because they apply to the text
    // displayed after them.
    callVoid(native::SetTextColor, colour.r, colour.g, colour.b, colour.a);
    callVoid(native::SetTextScale, scaleX, scaleY);
    callVoid(native::SetTextCentre, textFlag);
    const GameString plain = literalString(copyMarkup(line, text));
    const GameString coloured = callString(native::VarString, 42, "COLOR_STRING", 0, plain);
    callVoid(native::DisplayText, coloured, x, y);
}

// The division drops the cents towards zero: 12345 gives "$123", -12345 gives "$-123" and -50
// gives "$0".
void composeBalanceText(BalanceText& balanceText, std::int32_t balanceCents) {
    // Holds back one byte, since to_chars writes no NUL itself.
    char* end = balanceText.chars + sizeof balanceText.chars - 1;
    balanceText.chars[0] = '$';
    const auto written = std::to_chars(balanceText.chars + 1, end, balanceCents / 100);
    *written.ptr = '\0';
}

namespace {
void drawTextAt(HudLine line, const char* text, const HudTextPlace& place) {
    drawHudText(line, text, place.x, place.y, place.colour, true, place.scale, place.scale);
}
} // namespace

void drawBalanceReadout(const BalanceText& balanceText) {
    drawTextAt(HudLine::BalanceShadow, balanceText.chars, balanceShadowPlace);
    drawTextAt(HudLine::Balance, balanceText.chars, balanceTextPlace);
    // Asked at every draw; the sprite call below is made whether or not the dictionary has loaded
    // yet.
    if (callInt(native::TextureDictLoaded, textureDictionary) == 0) {
        callVoid(native::RequestTextureDict, textureDictionary, 0);
    }
    const HudSpritePlace& icon = balanceIconPlace;
    callVoid(native::DrawSprite, textureDictionary, balanceIcon, icon.x, icon.y, icon.width,
             icon.height, 0.0f, 255, 255, 255, 255, 1);
    callVoid(native::ReleaseTextureDict, textureDictionary);
}

// For 0 or less only the flag changes and chars keeps its earlier text, so readers must check
// shown first.
void composeDebtText(DebtText& debtText, std::int32_t debtDollars) {
    debtText.shown = debtDollars > 0;
    if (!debtText.shown) {
        return;
    }
    // The label is at most 63 bytes ([TEXT] Debt), so it and the amount fit.
    const char* label = debtLabel();
    const std::size_t labelLength = std::strlen(label);
    char* at = debtText.chars;
    char* end = debtText.chars + sizeof debtText.chars - 1;
    std::memcpy(at, label, labelLength);
    at += labelLength;
    *at++ = ' ';
    *at++ = '$';
    // At worst 63 label bytes, a space, "$" and ten digits make 75, within the 95 available before
    // the NUL.
    const auto written = std::to_chars(at, end, debtDollars);
    *written.ptr = '\0';
}

void drawDebtLine(const DebtText& debtText) {
    if (debtText.shown) {
        drawTextAt(HudLine::Debt, debtText.chars, debtPlace);
    }
}

// A smaller line just below the balance, right-aligned with it as far as its length
// allows, in a warm colour that still reads over a light sky.
void drawSaveWarning(bool belowDebt) {
    // The debt line and the usual warning place share the height 0.1, so belowDebt must match
    // whether the debt is drawn; the warning then moves down to 0.128.
    drawTextAt(HudLine::SaveWarning, shownSaveWarning(),
               belowDebt ? saveWarningBelowDebtPlace : saveWarningPlace);
}
