/*
 * Finds the box under a point of the window. Running boxes stand in one list; Raycast goes through
 * the cameras from the top down, converts the point for each and takes the nearest box on that
 * camera's stage that contains it and is not clipped there.
 */
#include "engine/scene/collider.h"

#include <cmath>

#include "engine/scene/clip.h"

namespace {

std::vector<BoxCollider*> running;

// The sibling indices on the way down from its root; such paths compare in the order of the tree.
std::vector<int> PathTo(const SceneObject& object) {
    auto path = object.Parent() ? PathTo(*object.Parent()) : std::vector<int>();
    path.push_back(object.SiblingIndex());
    return path;
}

bool IsInFront(const BoxCollider& one, const BoxCollider& other) {
    const float z = one.Position().z, otherZ = other.Position().z;
    // Smaller z is nearer. Paths compare number by number, so {0, 2} is in front of {0, 1, 5}, and
    // a child is in front of its parent, whose path is shorter.
    return z != otherZ ? z < otherZ : PathTo(one.Object()) > PathTo(other.Object());
}

bool IsShownBy(const Camera& camera, const Placed& thing) {
    const Camera* own = Camera::Of(thing);
    // Stages are compared, not cameras, since two cameras under one parent show the same stage.
    return own && &own->Stage() == &camera.Stage();
}

BoxCollider* NearestHit(const Camera& camera, Vec2 world) {
    BoxCollider* nearest = nullptr;
    for (BoxCollider* collider : running) {
        if (!IsShownBy(camera, *collider) || !collider->Contains(world) || Clip::Hides(*collider, world)) continue;
        if (!nearest || IsInFront(*collider, *nearest)) nearest = collider;
    }
    return nearest;
}

}  // namespace

bool BoxCollider::Contains(Vec2 world) const {
    const engine::Affine& matrix = Object().WorldMatrix();
    const float determinant = matrix.x.x * matrix.y.y - matrix.x.y * matrix.y.x;
    // Such a flat box has no area to hit, and a zero determinant could not be divided by below.
    if (std::abs(determinant * size.x * size.y) < 1e-10f) return false;

    const Vec2 offset = world - matrix.Apply(center);
    // Takes the offset back through the inverse of the matrix, into the box's own space. At a
    // scale of 2, an offset of 0.9 becomes 0.45, which is just inside a box of width 1.
    const float x = (offset.x * matrix.y.y - offset.y * matrix.y.x) / determinant;
    const float y = (offset.y * matrix.x.x - offset.x * matrix.x.y) / determinant;
    return 2 * std::abs(x) <= std::abs(size.x) && 2 * std::abs(y) <= std::abs(size.y);
}

Rect BoxCollider::WorldBounds() const { return Object().WorldMatrix().Apply(Rect::Around(center, glm::abs(size))); }

void BoxCollider::OnActivated() { running.push_back(this); }
void BoxCollider::OnDeactivated() { std::erase(running, this); }

BoxCollider* Raycast(Vec2 screen) {
    const auto cameras = Camera::All();
    for (auto camera = cameras.rbegin(); camera != cameras.rend(); ++camera)
        if (BoxCollider* hit = NearestHit(**camera, (*camera)->ScreenToWorld(screen))) return hit;
    return nullptr;
}
