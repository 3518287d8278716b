#include "ui/hud.h"

#include "account/account.h"
#include "native/invoke.h"
#include "native/natives.h"

#include <charconv>
#include <cstring>

namespace {

constexpr const char markupPrefix[] = "<FONT FACE='$title' COLOR='#%04X'>";
constexpr const char markupSuffix[] = "</FONT>";
constexpr std::size_t prefixLength = sizeof markupPrefix - 1;
constexpr std::size_t suffixLength = sizeof markupSuffix - 1;
constexpr std::size_t maxTextLength = 200;

// One markup copy per HUD line; it lives until that line is drawn again.
char markupCopies[hudLineCount][prefixLength + maxTextLength + suffixLength + 1];

constexpr const char* textureDictionary = "hud_textures";
constexpr const char* balanceIcon = "camp_tent";

const char* copyMarkup(HudLine line, const char* text) {
    char* copy = markupCopies[static_cast<int>(line)];
    std::size_t length = std::strlen(text);
    length = length < maxTextLength ? length : maxTextLength;
    std::memcpy(copy, markupPrefix, prefixLength);
    std::memcpy(copy + prefixLength, text, length);
    std::memcpy(copy + prefixLength + length, markupSuffix, suffixLength + 1);
    return copy;
}

} // namespace

void drawHudText(HudLine line, const char* text, float x, float y, HudColour colour, bool textFlag,
                 float scaleX, float scaleY) {
    callVoid(native::SetTextColor, colour.r, colour.g, colour.b, colour.a);
    callVoid(native::SetTextScale, scaleX, scaleY);
    callVoid(native::SetTextCentre, textFlag);
    const GameString plain = literalString(copyMarkup(line, text));
    const GameString coloured = callString(native::VarString, 42, "COLOR_STRING", 0, plain);
    callVoid(native::DisplayText, coloured, x, y);
}

void composeBalanceText(BalanceText& balanceText) {
    char* end = balanceText.chars + sizeof balanceText.chars - 1;
    balanceText.chars[0] = '$';
    const auto written = std::to_chars(balanceText.chars + 1, end, bankBalance / 100);
    *written.ptr = '\0';
}

void drawBalanceReadout(const BalanceText& balanceText) {
    const float scale = floatFromBits(0x3F19999A);
    drawHudText(HudLine::BalanceShadow, balanceText.chars, floatFromBits(0x3F6F6944),
                floatFromBits(0x3D89374C), HudColour{0, 0, 0, 255}, true, scale, scale);
    drawHudText(HudLine::Balance, balanceText.chars, floatFromBits(0x3F6F5C2A),
                floatFromBits(0x3D851EB8), HudColour{240, 255, 255, 255}, true, scale, scale);
    if (callInt(native::TextureDictLoaded, textureDictionary) == 0) {
        callVoid(native::RequestTextureDict, textureDictionary, 0);
    }
    callVoid(native::DrawSprite, textureDictionary, balanceIcon, floatFromBits(0x3F781062),
             floatFromBits(0x3DA6E978), floatFromBits(0x3C9374BC), floatFromBits(0x3D072B02), 0.0f,
             255, 255, 255, 255, 1);
    callVoid(native::ReleaseTextureDict, textureDictionary);
}

// A smaller line just below the balance, right-aligned with it as far as its length
// allows, in a warm colour that still reads over a light sky.
void drawSaveWarning() {
    const float scale = floatFromBits(0x3E99999A);                                // 0.3
    drawHudText(HudLine::SaveWarning, saveWarningText, floatFromBits(0x3F5D70A4), // 0.865
                floatFromBits(0x3DCCCCCD),                                        // 0.1
                HudColour{255, 200, 120, 255}, true, scale, scale);
}
