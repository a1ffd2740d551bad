/*
 * Turns a hue into sprite names and colours through one table, so that a hue's name and shade are
 * kept together.
 */
#include "style/palette.h"

#include <fmt/format.h>

namespace style {
namespace {

struct HueLook {
    std::string_view name;
    Color shade;
};

const HueLook& LookOf(Hue hue) {
    // Rows follow the order of Hue, whose value is the index, unchecked. A new hue needs its row
    // at the same position.
    static constexpr HueLook looks[] = {{"green", Color::Hex(0x1D7C3A)}, {"orange", Color::Hex(0xBF5F0A)},
                                        {"blue", Color::Hex(0x1C5BB8)},  {"violet", Color::Hex(0x5533B4)},
                                        {"red", Color::Hex(0xAB2740)},   {"burgundy", Color::Hex(0x651639)},
                                        {"grey", Color::Hex(0x69728E)},  {"paper", Color::Hex(0xCDBF9A)}};
    return looks[static_cast<int>(hue)];
}

}  // namespace

std::string HueSprite(std::string_view family, Hue hue, std::string_view suffix) {
    return fmt::format("{}_{}{}", family, LookOf(hue).name, suffix);
}

Color ShadeOf(Hue hue) { return LookOf(hue).shade; }

// Paper is the one pale hue, on which white would not show.
Color InkOn(Hue hue) { return hue == Hue::Paper ? kInk : kWhite; }

}  // namespace style
