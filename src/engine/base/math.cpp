/*
 * Turns vectors and blends colors, alpha included, channel by channel.
 */
#include "engine/base/math.h"

#include <cmath>
#include <glm/trigonometric.hpp>

// Turning {1, 0} by 90 degrees gives about {0, 1}.
Vec2 Rotated(Vec2 vector, float degrees) {
    const float sine = std::sin(glm::radians(degrees));
    const float cosine = std::cos(glm::radians(degrees));
    return {vector.x * cosine - vector.y * sine, vector.x * sine + vector.y * cosine};
}

Color Mix(Color from, Color to, float t) {
    return {std::lerp(from.r, to.r, t), std::lerp(from.g, to.g, t), std::lerp(from.b, to.b, t),
            std::lerp(from.a, to.a, t)};
}
