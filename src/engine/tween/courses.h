#pragma once

#include "engine/tween/tween.h"

// The ways other than a straight line that a point can take, each as the point at a share of the way.
namespace engine {

using PointCourse = std::function<Vec3(float share)>;

PointCourse ShakeCourse(Vec3 rest, const Shake& shake);
PointCourse JumpCourse(Vec3 start, Vec3 end, float height, int jumps);
// At even speed through all the points, of which there is at least one.
PointCourse PathCourse(std::vector<Vec3> points, PathType type);

}  // namespace engine
