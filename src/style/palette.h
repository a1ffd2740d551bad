// The game's colours.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/base/math.h"

namespace style {

// Text on paper: running, secondary, and switched off.
constexpr Color kInk = Color::Hex(0x26335C);
constexpr Color kSoftInk = Color::Hex(0x5F6A8C);
constexpr Color kFaintInk = Color::Hex(0x9199B3);

// Cards, and the rows on them: plain or locked, finished, next to play, hidden words.
constexpr Color kPaper = Color::Hex(0xFFFDF7);
constexpr Color kMist = Color::Hex(0xECEFF7);
constexpr Color kMint = Color::Hex(0xE3F6E3);
constexpr Color kCream = Color::Hex(0xFFF0C9);
constexpr Color kLilac = Color::Hex(0xDDD0FF);
// Dividers and empty tracks on paper.
constexpr Color kLine = Color::Hex(0xD3D9E8);

constexpr Color kWhite = Color::White();
constexpr Color kGreen = Color::Hex(0x2FA84F);
constexpr Color kOrange = Color::Hex(0xF58A1F);
constexpr Color kBlue = Color::Hex(0x2F86EE);
constexpr Color kViolet = Color::Hex(0x7B52E8);
constexpr Color kRed = Color::Hex(0xE5455A);
constexpr Color kBurgundy = Color::Hex(0x932753);
constexpr Color kGold = Color::Hex(0xFFD04D);

// Dark glass carries white text over the scenery; the dim lies behind popups.
constexpr Color kNight = Color::Hex(0x111A45);
constexpr Color kGlass = Color::Hex(0x080D2B, 0.48f);
constexpr Color kDim = kNight.WithAlpha(0.72f);

inline constexpr std::array<Color, 6> kPastels{Color::Hex(0xFF8FA3), Color::Hex(0x6FD3F7), Color::Hex(0xFFD04D),
                                               Color::Hex(0x8BE08A), Color::Hex(0xC3A6FF), Color::Hex(0xFFB074)};

// The colours in which buttons, headers, bars and tiles are drawn. Green goes on, orange pays or rewards, blue and
// violet are the other modes, burgundy is extreme, red destroys, grey is switched off, paper is the quiet choice.
enum class Hue { Green, Orange, Blue, Violet, Red, Burgundy, Grey, Paper };

// A sprite in that hue: ("btn", Green, "_small") is "btn_green_small".
std::string HueSprite(std::string_view family, Hue hue, std::string_view suffix = {});
// The hue's darkest tone, that of its lip.
Color ShadeOf(Hue hue);
// The colour of text and glyphs that lie on the hue.
Color InkOn(Hue hue);

}  // namespace style
