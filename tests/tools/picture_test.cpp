// The picture of the last frame: what a player sees at the counter, read back
// from the SVG text.

#include "picture.h"
#include "play_in_folder.h"
#include "runner.h"
#include "scenario.h"
#include "sim/game_folder.h"
#include "ui/prompt_table.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

using ::testing::Contains;
using ::testing::ElementsAre;

namespace {

namespace fs = std::filesystem;

// attributes holds only the part of the start tag after the class value, so an attribute written
// before class is not in it.
struct Element {
    std::string cls;
    std::string attributes;
    std::string text;
};

// Every element with a class, its attributes and the text up to its end tag.
std::vector<Element> elements(const std::string& svg) {
    std::vector<Element> found;
    // The class must be the first attribute for a tag to match; tags without one are passed over.
    // The text stops at the next "<", so a child's text is not part of its parent's. The raw
    // string needs the delimiter "re" because the pattern itself contains )".
    const std::regex tag(R"re(<(\w+) class="([^"]+)"([^>]*)>([^<]*))re");
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), tag); it != std::sregex_iterator();
         ++it) {
        found.push_back({(*it)[2], (*it)[3], (*it)[4]});
    }
    return found;
}

std::vector<std::string> textsOf(const std::vector<Element>& all, const std::string& cls) {
    std::vector<std::string> texts;
    for (const Element& e : all) {
        if (e.cls == cls) {
            texts.push_back(e.text);
        }
    }
    return texts;
}

// The leading space keeps a search for "x" from matching the end of a longer name such as "rx". A
// missing attribute gives -1.0, which fails the lower bounds checked below.
double attribute(const std::string& attributes, const std::string& name) {
    std::smatch match;
    const std::regex pattern(" " + name + R"re(="([-0-9.]+)")re");
    return std::regex_search(attributes, match, pattern) ? std::stod(match[1]) : -1.0;
}

void ignoreStep(const teller::Step&, void*) {}

// Plays a visit up to the main menu with $50 in the bank and returns the picture.
std::string pictureAtTheCounter() {
    teller::Options options;
    options.picture = "last.svg";
    std::string svg;
    FolderSteps steps;
    // The picture has to be read in this hook, since playInFreshFolder removes the folder before
    // it returns. An unreadable file becomes "", which the viewBox assertion then catches.
    steps.after = [&svg](const fs::path& folder) {
        svg = sim::readWholeFile(folder / "last.svg").value_or("");
    };
    const auto outcome = playInFreshFolder("picture",
                                           "write Banking.dat \"5000 0\"\nhour 12\nplace A\nstart\n"
                                           "target clerk A\nframes 1\ncomplete Banking\n"
                                           "until arrived max 600\ntarget none\nframes 1\n",
                                           options, ignoreStep, nullptr, steps);
    // EXPECT rather than ASSERT, because a fatal assertion returns without a value and cannot
    // stand in a function that returns a string.
    EXPECT_EQ(outcome.failed, 0);
    return svg;
}

TEST(Picture, ShowsTheHudTheIconAndTheMenuOfTheLastFrame) {
    const std::string svg = pictureAtTheCounter();
    ASSERT_THAT(svg, ::testing::HasSubstr("viewBox=\"0 0 1600 900\""));
    const auto all = elements(svg);

    EXPECT_THAT(textsOf(all, "hud"), Contains("$50"));
    std::vector<std::string> texts;
    std::vector<std::string> controls;
    // The expected texts come from the prompt table, so a reworded prompt needs no edit here. The
    // matchers below ignore order but refuse a missing or an extra prompt.
    for (PromptKey key : mainMenuOrder) {
        texts.emplace_back(promptText(key));
        controls.emplace_back(promptSpec(key).control);
    }
    EXPECT_THAT(textsOf(all, "prompt-text"), ::testing::UnorderedElementsAreArray(texts));
    EXPECT_THAT(textsOf(all, "control"), ::testing::UnorderedElementsAreArray(controls));

    // The HUD text and the icon stand on the screen, at a size a player can read.
    for (const Element& e : all) {
        if (e.cls == "hud" || e.cls == "sprite") {
            EXPECT_GE(attribute(e.attributes, "x"), 0.0) << e.attributes;
            EXPECT_LE(attribute(e.attributes, "x"), teller::pictureWidth) << e.attributes;
            EXPECT_GE(attribute(e.attributes, "y"), 0.0) << e.attributes;
            EXPECT_LE(attribute(e.attributes, "y"), teller::pictureHeight) << e.attributes;
        }
        if (e.cls == "hud") {
            EXPECT_GT(attribute(e.attributes, "font-size"), 8.0) << e.attributes;
        }
        if (e.cls == "sprite") {
            EXPECT_GT(attribute(e.attributes, "width"), 4.0) << e.attributes;
        }
    }
    // The loop above passes when there is no sprite at all, so the count is what proves that the
    // icon was drawn, and drawn once.
    EXPECT_EQ(
        std::count_if(all.begin(), all.end(), [](const Element& e) { return e.cls == "sprite"; }),
        1);
}

} // namespace
