/*
 * Builds functions that give a point for a share of the way. Shakes and paths are worked out once
 * into points with stops, which Polyline then interpolates; a jump is computed directly from its
 * formula. The returned functions own copies of their data, so they can outlive the arguments.
 */
#include "engine/tween/courses.h"

#include <algorithm>
#include <cmath>

#include "engine/base/random.h"

namespace engine {
namespace {

constexpr int kStepsPerCurve = 24;

// The stops are the shares, rising from 0 to 1, at which the points are reached.
PointCourse Polyline(std::vector<Vec3> points, std::vector<float> stops) {
    return [points = std::move(points), stops = std::move(stops)](float share) {
        if (share <= 0) return points.front();
        // The first stop beyond the share ends the current stretch, so the divisor below is above
        // zero even where stops coincide. With stops 0, 0.25 and 1, a share of 0.5 lies a third of
        // the way along the second stretch.
        const size_t next = std::ranges::upper_bound(stops, share) - stops.begin();
        if (next == stops.size()) return points.back();
        return glm::mix(points[next - 1], points[next], (share - stops[next - 1]) / (stops[next] - stops[next - 1]));
    };
}

// Passes through from at t = 0 and to at t = 1; the outer points only shape the bend.
Vec3 CatmullRom(Vec3 before, Vec3 from, Vec3 to, Vec3 after, float t) {
    const Vec3 square = 2.f * before - 5.f * from + 4.f * to - after;
    const Vec3 cube = 3.f * (from - to) + after - before;
    return from + 0.5f * t * (to - before + t * (square + t * cube));
}

std::vector<Vec3> Smoothed(const std::vector<Vec3>& points) {
    const int last = std::ssize(points) - 1;
    // The end points stand in for the neighbours they lack.
    const auto at = [&](int index) { return points[std::clamp(index, 0, last)]; };
    std::vector<Vec3> curve;
    for (int i = 0; i < last; ++i)
        for (int step = 0; step < kStepsPerCurve; ++step)
            curve.push_back(CatmullRom(at(i - 1), at(i), at(i + 1), at(i + 2), float(step) / kStepsPerCurve));
    // The steps stop short of t = 1, so the last point is added here. Three points make 49.
    curve.push_back(points.back());
    return curve;
}

}  // namespace

PointCourse ShakeCourse(Vec3 rest, const Shake& shake) {
    // A stream of its own, so that a tremble never changes what the game draws next.
    static RandomSource random(1);

    // At least two, so that one point away from rest lies between the two ends.
    const int swings = std::max(2, static_cast<int>(shake.vibrato * shake.duration));
    std::vector<Vec3> points{rest};
    std::vector<float> stops{0};
    // Without strength in x, a first swing along x would be multiplied away, so it starts upright.
    float angle = shake.strength.x == 0 ? 90 : 0;
    for (int i = 1; i < swings; ++i) {
        // Half a turn throws each swing to the opposite side, give or take the randomness.
        angle += 180 + random.Range(-shake.randomness, shake.randomness);
        const Vec3 direction(Rotated({1, 0}, angle), i % 2 == 0 ? 1 : -1);
        // With five swings the sizes are 1, 0.8, 0.6 and 0.4.
        const float size = shake.fadesOut ? 1 - float(i - 1) / swings : 1;
        points.push_back(rest + direction * shake.strength * size);
        stops.push_back(float(i) / swings);
    }
    points.push_back(rest);
    stops.push_back(1);
    return Polyline(std::move(points), std::move(stops));
}

PointCourse JumpCourse(Vec3 start, Vec3 end, float height, int jumps) {
    return [=](float share) {
        // The arc is zero at both ends of a hop and reaches height in its middle: with two jumps,
        // at shares 0.25 and 0.75.
        const float hop = glm::fract(share * std::max(jumps, 1));
        return glm::mix(start, end, share) + Vec3(0, 4 * height * hop * (1 - hop), 0);
    };
}

PointCourse PathCourse(std::vector<Vec3> points, PathType type) {
    // Callers often name the starting point too; doubled, it would put a kink into the curve.
    const auto isSame = [](Vec3 a, Vec3 b) { return glm::distance(a, b) < 1e-4f; };
    points.erase(std::unique(points.begin(), points.end(), isSame), points.end());
    if (type == PathType::CatmullRom) points = Smoothed(points);

    // Measured in the plane, where the speed is seen.
    std::vector<float> stops{0};
    // Running lengths, scaled to 1 below: stretches of 3 and 1 give stops 0, 0.75 and 1.
    for (size_t i = 1; i < points.size(); ++i)
        stops.push_back(stops.back() + glm::distance(Vec2(points[i - 1]), Vec2(points[i])));
    // If no distance is covered the stops stay zero, and Polyline gives the last point for any
    // share above 0.
    if (const float length = stops.back(); length > 0)
        for (float& stop : stops) stop /= length;
    return Polyline(std::move(points), std::move(stops));
}

}  // namespace engine
