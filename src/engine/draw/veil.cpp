/*
 * Covers a camera's view with one colour and leaves out the shapes of the holes below it in the
 * tree. Paint passes the painter a callback that draws each hole in its own object's space, as a
 * mesh, a sprite or a rounded rectangle.
 */
#include "engine/draw/veil.h"

#include <algorithm>

#include "engine/draw/paint/mesh_triangles.h"
#include "engine/draw/sprite.h"
#include "engine/scene/camera.h"

using namespace engine;

namespace {

constexpr int kStepsPerCorner = 12;

// With an edge that fades out over the given width, so that it is smooth at any angle.
Triangles RoundedRect(Vec2 size, float cornerRadius, float edgeWidth) {
    const Vec2 half = glm::abs(size) / 2.f;
    // Also keeps the limits of the clamp below in order.
    if (std::min(half.x, half.y) <= edgeWidth / 2) return {};
    // At least half the edge, so the inner ring never turns inside out. A size of 4 by 2 with a
    // corner radius of 5 gets a radius of 1, and so two half circles joined by straight sides.
    const float radius = std::clamp(cornerRadius, edgeWidth / 2, std::min(half.x, half.y));
    const Vec2 quadrants[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};

    Triangles inner, outer;
    for (int quadrant = 0; quadrant < 4; ++quadrant) {
        const Vec2 center = quadrants[quadrant] * (half - radius);
        for (int step = 0; step <= kStepsPerCorner; ++step) {
            const Vec2 outwards = Rotated({1, 0}, 90.f * quadrant + 90.f * step / kStepsPerCorner);
            inner.push_back({.at = center + outwards * (radius - edgeWidth / 2)});
            outer.push_back({.at = center + outwards * (radius + edgeWidth / 2), .color = Color::Clear()});
        }
    }
    Triangles triangles;
    for (size_t index = 0; index < inner.size(); ++index) {
        // Wraps round to close the ring; the straight sides are the steps from one corner's last
        // point to the next corner's first.
        const size_t next = (index + 1) % inner.size();
        triangles.insert(triangles.end(), {Corner{}, inner[index], inner[next]});
        AddQuad(triangles, inner[index], outer[index], outer[next], inner[next]);
    }
    return triangles;
}

void PaintHole(const Hole& hole, Painter& painter) {
    painter.SetSpace(hole.Object().WorldMatrix());
    if (!hole.shape.triangles.empty()) return painter.Fill(TrianglesOf(hole.shape, Color::White()));
    if (!hole.spriteName.empty()) return Sprite(hole.spriteName, hole.size).Paint(painter);
    painter.Fill(RoundedRect(hole.size, hole.cornerRadius, 1 / painter.PixelsPerUnit()));
}

}  // namespace

Rect Veil::LocalBounds() const {
    const Camera* camera = Camera::Of(*this);
    if (!camera) return {};
    const Vec2 a(ToLocal(camera->View().min)), b(ToLocal(camera->View().max));
    // Sorted again, since a turned or mirrored object can swap the corners.
    return {glm::min(a, b), glm::max(a, b)};
}

void Veil::Paint(Painter& painter) const {
    painter.FillAround(GetColor(), [&] {
        // The search also finds holes that belong to a veil further down, which the test on the
        // nearest veil leaves to that one.
        for (const Hole* hole : Object().GetAllInChildren<Hole>())
            if (hole->IsRunning() && hole->Object().GetInParents<Veil>() == this) PaintHole(*hole, painter);
    });
}
