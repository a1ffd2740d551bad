#pragma once

#include "engine/base/math.h"

namespace engine {

// A mapping between two spaces: where the three axes and the origin of the one lie in the other.
struct Affine {
    Vec3 Apply(Vec3 p) const {
        return {x.x * p.x + y.x * p.y + z.x * p.z + origin.x, x.y * p.x + y.y * p.y + z.y * p.z + origin.y,
                x.z * p.x + y.z * p.y + z.z * p.z + origin.z};
    }
    Vec2 Apply(Vec2 p) const { return {x.x * p.x + y.x * p.y + origin.x, x.y * p.x + y.y * p.y + origin.y}; }
    // The upright box around the mapped rectangle.
    Rect Apply(const Rect& area) const;
    // The reverse of Apply. Along an axis of length 0 there is no answer, and the fallback's value is given.
    Vec3 Undo(Vec3 point, Vec3 fallback = {}) const;
    // First the inner mapping, then this one.
    Affine operator*(const Affine& inner) const;

    Vec3 x{1, 0, 0}, y{0, 1, 0}, z{0, 0, 1};
    Vec3 origin;
};

// An object's placement within its parent.
struct Transform {
    Affine Matrix() const;

    Vec3 position;
    Vec3 scale{1, 1, 1};
    Vec3 angles;
};

}  // namespace engine
