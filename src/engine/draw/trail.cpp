/*
 * Records where the object has been and paints a ribbon through those places that narrows and
 * fades with age. OnLateFrame drops expired points and adds new ones at the back, so the list runs
 * from oldest to newest. Points are kept in world space, hence the conversion for the bounds and
 * the reset of the painter's space.
 */
#include <algorithm>

#include "engine/draw/paint/color_math.h"
#include "engine/draw/paint/painter.h"
#include "engine/draw/particles.h"
#include "engine/time/clock.h"

using namespace engine;

namespace {

constexpr float kShortestStep = 0.02f;

}  // namespace

void Trail::Clear() { points.clear(); }

void Trail::OnDeactivated() { Clear(); }

void Trail::OnLateFrame() {
    std::erase_if(points, [this](const Point& point) { return Time::Now() - point.time >= seconds; });
    const Vec2 here(Position());
    // An object at rest adds no points, so its trail runs out from the old end.
    if (isEmitting && (points.empty() || glm::distance(points.back().world, here) >= kShortestStep))
        points.push_back({here, Time::Now()});
}

Rect Trail::LocalBounds() const {
    Rect bounds;
    for (const Point& point : points) bounds = bounds.Joined(Rect::Around(Vec2(ToLocal(point.world)), Vec2(width)));
    return bounds;
}

void Trail::Paint(Painter& painter) const {
    if (points.size() < 2 || seconds <= 0) return;

    // Across the ribbon: full colour along the spine, nothing at the two rims.
    struct Rib {
        Corner left, spine, right;
    };
    const auto ribAt = [this](size_t index) {
        const Vec2 at = points[index].world;
        const Vec2 along = points[std::min(index + 1, points.size() - 1)].world - points[index ? index - 1 : 0].world;
        // With a width of 0.4 and 2 seconds to live, a point 0.5 seconds old has a life of 0.75
        // and reaches 0.15 to each side.
        const float life = std::max(0.f, 1 - float(Time::Now() - points[index].time) / seconds);
        // The lower limit on the length avoids a division by zero when the trail doubles back and
        // both neighbours share a place.
        const Vec2 side = Vec2(-along.y, along.x) / std::max(glm::length(along), kShortestStep) * (width * life / 2);
        const Color rim = GetColor().WithAlpha(0);
        return Rib{{at + side, {}, rim}, {at, {}, Faded(GetColor(), life)}, {at - side, {}, rim}};
    };

    Triangles triangles;
    for (size_t index = 1; index < points.size(); ++index) {
        const Rib older = ribAt(index - 1), newer = ribAt(index);
        AddQuad(triangles, older.left, older.spine, newer.spine, newer.left);
        AddQuad(triangles, older.right, older.spine, newer.spine, newer.right);
    }
    painter.SetSpace({});
    painter.Fill(triangles);
}
