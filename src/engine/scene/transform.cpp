#include "engine/scene/transform.h"

#include <cmath>

namespace engine {
namespace {

constexpr float kTiny = 1e-6f;

bool IsCollapsed(Vec3 axis) { return glm::dot(axis, axis) < kTiny * kTiny; }

// Turns the plane of two axes, the first towards the second.
void Turn(Vec3& first, Vec3& second, float degrees) {
    if (degrees == 0) return;
    const Vec2 direction = Rotated({1, 0}, degrees);
    const Vec3 turned = first * direction.x + second * direction.y;
    second = second * direction.x - first * direction.y;
    first = turned;
}

// How many lengths of the axis lie in the offset, measured clear of the other two axes.
float Along(Vec3 axis, Vec3 other, Vec3 third, Vec3 offset, float fallback) {
    if (IsCollapsed(axis)) return fallback;
    if (IsCollapsed(other)) std::swap(other, third);

    Vec3 normal = glm::normalize(axis);
    if (!IsCollapsed(third))
        normal = glm::cross(glm::normalize(other), glm::normalize(third));
    else if (!IsCollapsed(other))
        normal -= other * (glm::dot(normal, other) / glm::dot(other, other));

    const float length = glm::dot(axis, normal);
    return std::abs(length) > kTiny * glm::length(axis) ? glm::dot(offset, normal) / length : fallback;
}

}  // namespace

Rect Affine::Apply(const Rect& area) const {
    const Vec2 size = glm::abs(Vec2(x)) * area.Width() + glm::abs(Vec2(y)) * area.Height();
    return Rect::Around(Apply(area.Center()), size);
}

Vec3 Affine::Undo(Vec3 point, Vec3 fallback) const {
    const Vec3 offset = point - origin;
    return {Along(x, y, z, offset, fallback.x), Along(y, z, x, offset, fallback.y), Along(z, x, y, offset, fallback.z)};
}

Affine Affine::operator*(const Affine& inner) const {
    const Affine linear{x, y, z, {}};
    return {linear.Apply(inner.x), linear.Apply(inner.y), linear.Apply(inner.z), Apply(inner.origin)};
}

Affine Transform::Matrix() const {
    Affine matrix{.origin = position};
    Turn(matrix.z, matrix.x, angles.y);
    Turn(matrix.y, matrix.z, angles.x);
    Turn(matrix.x, matrix.y, angles.z);
    matrix.x *= scale.x;
    matrix.y *= scale.y;
    matrix.z *= scale.z;
    return matrix;
}

}  // namespace engine
