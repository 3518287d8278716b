#pragma once
// The last frame as the player would see it, drawn as an SVG picture: the HUD
// texts at their place, colour and scale, the sprites' rectangles, and the
// prompts offered listed in the corner as the game lists them.

#include "sim/world.h"

#include <string>

namespace teller {

// The screen the picture shows, 16:9; the game's HUD positions are fractions of it.
inline constexpr int pictureWidth = 1600;
inline constexpr int pictureHeight = 900;

std::string pictureSvg(const sim::World& world);
// Writes the picture of the current world; says why on stderr when it cannot.
bool writePicture(const std::string& path);

} // namespace teller
