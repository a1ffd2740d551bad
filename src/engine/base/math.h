#pragma once

#include <cstdint>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

// The world has x to the right and y up; a smaller z is nearer the player. Angles are degrees, anticlockwise.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

// A position that may be written {x, y}, {x, y, z}, or given as either vector.
struct Place {
    Place(float x = 0, float y = 0, float z = 0) : at(x, y, z) {}
    Place(Vec2 point) : at(point, 0) {}
    Place(Vec3 point) : at(point) {}

    Vec3 at;
};

struct Rect {
    static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.f, center + size / 2.f}; }
    static Rect FromCorner(Vec2 corner, Vec2 size) { return {corner, corner + size}; }

    Vec2 Center() const { return (min + max) / 2.f; }
    Vec2 Size() const { return max - min; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    Rect Joined(const Rect& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
    Rect Grown(float margin) const { return {min - margin, max + margin}; }
    bool operator==(const Rect&) const = default;

    Vec2 min, max;
};

// Points of a rectangle, as fractions from its lower left corner.
namespace Pivot {
inline const Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
inline const Vec2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
inline const Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
}  // namespace Pivot

Vec2 Rotated(Vec2 vector, float degrees);

struct Color {
    static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
        return {(rgb >> 16 & 0xFF) / 255.f, (rgb >> 8 & 0xFF) / 255.f, (rgb & 0xFF) / 255.f, alpha};
    }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    bool operator==(const Color&) const = default;

    float r = 1, g = 1, b = 1, a = 1;
};

// Not clamped: elastic eases overshoot.
Color Mix(Color from, Color to, float t);
