// HUD text and sprites, and the texture dictionary they come from.

#include "sim/dispatch.h"
#include "sim/sim.h"

#include <string>

namespace sim {
namespace {

// Records the text and sprites a script draws, and stands in for the streaming of the one texture
// dictionary it accepts. The style natives fill a pending style, which drawText copies into its
// record and then resets, so they must be called before the text they are meant for. The
// dictionary natives and drawSprite share one name check that faults on any other name. Requesting
// the dictionary sets a different flag from the one the loaded query reads, so a request alone
// does not make that query true.
constexpr const char* knownDictionary = "hud_textures";

void textColour(World& world, Call& call) {
    for (int i = 0; i < 4; ++i) {
        world.visit.nextTextStyle.colour[i] = argInt(call, i);
    }
}

void textScale(World& world, Call& call) {
    world.visit.nextTextStyle.scaleX = argFloat(call, 0);
    world.visit.nextTextStyle.scaleY = argFloat(call, 1);
}

void textOption(World& world, Call& call) {
    world.visit.nextTextStyle.option = argInt(call, 0) != 0;
}

// The text is read when the frame is rendered; the style applies to this text only.
void drawText(World& world, Call& call) {
    const TextStyle& style = world.visit.nextTextStyle;
    HudTextDraw draw;
    // The raw slot is kept and not resolved here, so the string behind it must still be usable
    // when the frame is rendered.
    draw.string = call.args[0];
    draw.x = argFloat(call, 1);
    draw.y = argFloat(call, 2);
    for (int i = 0; i < 4; ++i) {
        draw.colour[i] = style.colour[i];
    }
    draw.scaleX = style.scaleX;
    draw.scaleY = style.scaleY;
    draw.option = style.option;
    world.visit.hudTexts.push_back(draw);
    // The style above is a reference to this same object, so the reset has to come after its
    // values are copied into the record.
    world.visit.nextTextStyle = TextStyle{};
}

// True only for the accepted dictionary; for any other name it records a fault that quotes the
// name.
bool knownDictionaryName(World& world, const Call& call) {
    if (std::string(argText(call, 0)) != knownDictionary) {
        fault(world, Fault::UnknownTextureDictionary, std::string("\"") + argText(call, 0) + "\"");
        return false;
    }
    return true;
}

void dictionaryLoaded(World& world, Call& call) {
    // Counted before the name check, so queries for a wrong name are included.
    ++world.visit.dictionaryQueries;
    // The name check stands first in the condition, so a wrong name is faulted even while nothing
    // is loaded.
    resultInt(call, knownDictionaryName(world, call) && world.visit.dictionaryLoaded);
}

void requestDictionary(World& world, Call& call) {
    ++world.visit.dictionaryRequests;
    if (knownDictionaryName(world, call)) {
        world.visit.dictionaryRequested = true;
    }
}

void drawSprite(World& world, Call& call) {
    // A sprite from another dictionary is dropped after the fault, while one drawn too early is
    // still recorded.
    if (!knownDictionaryName(world, call)) {
        return;
    }
    SpriteDraw sprite;
    sprite.dictionary = argText(call, 0);
    sprite.texture = argText(call, 1);
    sprite.x = argFloat(call, 2);
    sprite.y = argFloat(call, 3);
    sprite.width = argFloat(call, 4);
    sprite.height = argFloat(call, 5);
    sprite.rotation = argFloat(call, 6);
    for (int i = 0; i < 4; ++i) {
        // Colour takes arguments 7 to 10, which leaves 11 for the final integer.
        sprite.colour[i] = argInt(call, 7 + i);
    }
    sprite.last = argInt(call, 11);
    // Copied at the time of the draw, so the record shows whether the dictionary was loaded then,
    // even if that changes later.
    sprite.dictionaryLoaded = world.visit.dictionaryLoaded;
    world.visit.sprites.push_back(sprite);
}

// The game may keep a released dictionary loaded; the simulation does.
void releaseDictionary(World& world, Call& call) {
    ++world.visit.dictionaryReleases;
    // Called only for the fault it records on a wrong name; the loaded flag is left alone.
    knownDictionaryName(world, call);
}

const NativeSpec natives[] = {
    {0x50A41AD966910F03, "_SET_TEXT_COLOR", "iiii", textColour},
    {0x4170B650590B3B00, "SET_TEXT_SCALE", "ff", textScale},
    {0xBE5261939FBECB8C, "SET_TEXT_CENTRE", "i", textOption},
    {0xD79334A4BB99BAD1, "_DISPLAY_TEXT", "gff", drawText},
    {0x54D6900929CCF162, "HAS_STREAMED_TEXTURE_DICT_LOADED", "s", dictionaryLoaded},
    {0xC1BA29DF5631B0F8, "REQUEST_STREAMED_TEXTURE_DICT", "si", requestDictionary},
    {0xC9884ECADE94CB34, "DRAW_SPRITE", "ssfffffiiiii", drawSprite},
    {0x4ACA10A91F66F1E2, "SET_STREAMED_TEXTURE_DICT_AS_NO_LONGER_NEEDED", "s", releaseDictionary},
};

} // namespace

std::span<const NativeSpec> hudNatives() {
    return natives;
}

} // namespace sim
