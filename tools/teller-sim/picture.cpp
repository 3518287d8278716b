/*
 * Builds an SVG picture of a simulated world as one string and saves it to a file. pictureSvg puts
 * down the background, the frame caption, the sprites, the HUD texts and then the prompts; SVG
 * paints in document order, so later parts cover earlier ones. Positions and sizes of sprites and
 * texts arrive as fractions of the screen and are scaled to pixels here. Texts from the world pass
 * through escaped before they enter the markup.
 */
#include "picture.h"

#include "sim/player.h"
#include "sim/sim.h"

#include <cstdio>
#include <fstream>

namespace teller {
namespace {

// A text of scale 1 stands this share of the screen's height.
constexpr double lineShare = 0.05;

// Meant for text between tags, where quotes may stand as they are; a text put into an attribute
// would need them replaced too.
std::string escaped(const std::string& text) {
    std::string out;
    for (const char c : text) {
        out += c == '<' ? "&lt;" : c == '>' ? "&gt;" : c == '&' ? "&amp;" : std::string(1, c);
    }
    return out;
}

std::string number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

// The text closes the fill attribute's quote and leaves that of fill-opacity open, so the caller
// writes the quote before and the one after. An alpha of 128 gives 128 / 255, written as 0.5.
std::string colour(const std::int32_t (&rgba)[4]) {
    return "rgb(" + std::to_string(rgba[0]) + "," + std::to_string(rgba[1]) + "," +
           std::to_string(rgba[2]) + ")\" fill-opacity=\"" + number(rgba[3] / 255.0);
}

std::string hudText(const sim::HudTextDraw& draw) {
    // A scaleY of 0.5 gives 0.5 * 900 * 0.05 = 22.5 pixels. draw.y is taken as the top of the
    // text, so with y at 0.1 the baseline lands at 90 + 18 = 108.
    const double size = draw.scaleY * pictureHeight * lineShare;
    const double x = draw.x * pictureWidth;
    const double y = draw.y * pictureHeight + size * 0.8; // SVG places the baseline
    // For an option x is the middle of the text, otherwise its left end.
    return "  <text class=\"hud\" x=\"" + number(x) + "\" y=\"" + number(y) + "\" font-size=\"" +
           number(size) + "\" text-anchor=\"" + (draw.option ? "middle" : "start") + "\" fill=\"" +
           colour(draw.colour) + "\">" + escaped(sim::withoutMarkup(draw.text)) + "</text>\n";
}

std::string sprite(const sim::SpriteDraw& draw) {
    const double w = draw.width * pictureWidth;
    const double h = draw.height * pictureHeight;
    // The sprite's position is its centre while a rect starts at its top left corner, hence the
    // half sizes: x 0.5 and width 0.1 give 800 - 80 = 720. The texture is not drawn, only named in
    // the title.
    return "  <rect class=\"sprite\" x=\"" + number(draw.x * pictureWidth - w / 2) + "\" y=\"" +
           number(draw.y * pictureHeight - h / 2) + "\" width=\"" + number(w) + "\" height=\"" +
           number(h) + "\" fill=\"" + colour(draw.colour) + "\"><title>" +
           escaped(draw.dictionary + "/" + draw.texture) + "</title></rect>\n";
}

// The game stacks the prompts offered in the lower right corner, the first at the
// top, each with its control's button before its text.
std::string prompts(const std::vector<sim::SimPrompt>& all) {
    // Gathered first because the start height depends on how many there are. The pointers lead
    // into the caller's list, which must not change meanwhile.
    std::vector<const sim::SimPrompt*> offered;
    for (const sim::SimPrompt& prompt : all) {
        if (prompt.offeredAtYield) {
            offered.push_back(&prompt);
        }
    }
    std::string out;
    const int rowHeight = 40;
    // The stack grows upwards from a fixed foot 40 pixels above the lower edge: two prompts start
    // at 900 - 40 - 80 = 780 and 820.
    int y = pictureHeight - 40 - rowHeight * static_cast<int>(offered.size());
    for (const sim::SimPrompt* prompt : offered) {
        const std::string hold = prompt->mode == sim::PromptMode::Hold ? " (hold)" : "";
        out += "  <g class=\"prompt\" transform=\"translate(1060," + std::to_string(y) +
               ")\">\n    <rect width=\"500\" height=\"34\" rx=\"4\" fill=\"black\" "
               "fill-opacity=\"0.6\"/>\n    <text class=\"control\" x=\"10\" y=\"23\" "
               "font-size=\"14\" fill=\"#e8d9a8\">" +
               escaped(prompt->control) + hold +
               "</text>\n    <text class=\"prompt-text\" x=\"490\" y=\"24\" font-size=\"20\" "
               "text-anchor=\"end\" fill=\"white\">" +
               escaped(prompt->text) + "</text>\n  </g>\n";
        y += rowHeight;
    }
    return out;
}

} // namespace

std::string pictureSvg(const sim::World& world) {
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
                      std::to_string(pictureWidth) + "\" height=\"" +
                      std::to_string(pictureHeight) + "\" viewBox=\"0 0 " +
                      std::to_string(pictureWidth) + " " + std::to_string(pictureHeight) +
                      "\" font-family=\"sans-serif\">\n";
    svg += "  <rect class=\"screen\" width=\"100%\" height=\"100%\" fill=\"#3a342c\"/>\n";
    svg += "  <text class=\"caption\" x=\"16\" y=\"28\" font-size=\"16\" fill=\"#9a8f7e\">frame " +
           std::to_string(world.frame) + " (teller-sim)</text>\n";
    for (const sim::SpriteDraw& draw : world.visit.sprites) {
        svg += sprite(draw);
    }
    for (const sim::HudTextDraw& draw : world.visit.hudTexts) {
        svg += hudText(draw);
    }
    return svg + prompts(world.visit.prompts) + "</svg>\n";
}

bool writePicture(const std::string& path) {
    // An older picture at the path is replaced; binary mode keeps the line ends the same on every
    // platform.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << pictureSvg(sim::world());
    // Flushing brings a write error to light here and not in the destructor, which would swallow
    // it. A file that could not be opened ends here too, since writes to a failed stream do
    // nothing.
    if (!file.flush()) {
        std::fprintf(stderr, "teller-sim: cannot write the picture to %s\n", path.c_str());
        return false;
    }
    return true;
}

} // namespace teller
