#pragma once

#include <gmock/gmock.h>

#include <ostream>

#include "engine/draw/capture.h"
#include "engine/scene/camera.h"
#include "support/frames.h"

inline void PrintTo(const Color& color, std::ostream* out) {
    *out << '(' << color.r << ' ' << color.g << ' ' << color.b << ' ' << color.a << ')';
}

namespace test {

constexpr float kPixelsPerUnit = 48;
constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1}, kWhite = Color::White(), kBlack = Color::Black();

MATCHER_P(LooksLike, expected, "") {
    return std::abs(arg.r - expected.r) + std::abs(arg.g - expected.g) + std::abs(arg.b - expected.b) +
               std::abs(arg.a - expected.a) <
           0.06f;
}

// What the default camera shows at that point of the world.
inline Color ColorAt(const Image& shot, Vec2 world) {
    return shot.Pixel(shot.Width() / 2.f + world.x * kPixelsPerUnit, shot.Height() / 2.f - world.y * kPixelsPerUnit);
}

// Draws the window and checks points of the world.
inline void ExpectColors(std::initializer_list<std::pair<Vec2, Color>> points) {
    const Image shot = Capture::Window();
    for (const auto& [world, color] : points)
        EXPECT_THAT(ColorAt(shot, world), LooksLike(color)) << "at " << world.x << ", " << world.y;
}

// Replaces the game's atlas with "white" and three sprites of one unit square: "quarters" (red, green above blue,
// white), "framed" (green within a red border of a quarter unit) and "left-half" (half-covering white, then clear).
void UseTestAtlas();
// The file of a square sprite; the colours are premultiplied.
void PutSpritePixels(const std::string& name, int side, const std::function<Color(int x, int y)>& colorAt);

// A stage with the test atlas.
class Canvas : public testing::Test {
protected:
    Canvas() { UseTestAtlas(); }

    template <class T, class... Arguments>
    T& Put(Place place, Arguments&&... arguments) {
        return stage.AddChild("thing", place).Add<T>(std::forward<Arguments>(arguments)...);
    }

    SceneObject& stage = Stage();
};

}  // namespace test
