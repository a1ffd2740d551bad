/*
 * Reads and changes an object's placement, converting between local and world values. Just the
 * local transform is stored; world values are worked out through the parents on demand. Setters go
 * through EditTransform, which marks the cached matrices of the object and its descendants as
 * stale, so a change that bypassed it would leave old world positions in use.
 */
#include "engine/scene/placed.h"

#include <cmath>

#include "engine/scene/tree.h"

namespace {

// The local values that would leave the thing where it stands in the world, were it a child of that parent.
engine::Transform PlacementUnder(const SceneObject* parent, const Placed& thing) {
    engine::Transform local{thing.Position(), thing.WorldScale(), thing.LocalAngles()};
    // Only the turn about z is converted to the world. The angles about x and y carry over as
    // local values.
    local.angles.z = thing.Rotation();
    if (!parent) return local;

    constexpr float kNoScale = 1e-6f;
    const Vec3 parentScale = parent->WorldScale();
    for (int axis = 0; axis < 3; ++axis) {
        const bool isCollapsed = std::abs(parentScale[axis]) < kNoScale;
        // World scale 6 under a parent of scale 2 becomes local 3. Along a collapsed axis the
        // division would blow up, so the old local scale stays.
        local.scale[axis] = isCollapsed ? thing.LocalScale()[axis] : local.scale[axis] / parentScale[axis];
    }
    local.position = parent->WorldMatrix().Undo(local.position, thing.LocalPosition());
    local.angles.z -= parent->Rotation();
    return local;
}

}  // namespace

const std::string& Placed::ObjectName() const { return object->name; }
int Placed::InstanceId() const { return object->instanceId; }

void Placed::SetActive(bool isActive) {
    // The exchange yields the old flag, so the activity below is refreshed only on a real change.
    if (std::exchange(object->isActiveSelf, isActive) != isActive) engine::Tree::RefreshActivity(*object);
}

bool Placed::IsActiveSelf() const { return object->isActiveSelf; }
bool Placed::IsActive() const { return object->isActive; }

SceneObject* Placed::Parent() const { return object->parent; }

void Placed::SetParent(SceneObject* parent) {
    // The new placement is worked out before the move, while the world values still follow the old
    // parent. With the parent unchanged the local transform is passed as it is, which spares it
    // the rounding of a trip through world space.
    engine::Tree::Move(*object, parent, parent == Parent() ? object->transform : PlacementUnder(parent, *this));
}

void Placed::AttachTo(SceneObject* parent) { engine::Tree::Move(*object, parent, object->transform); }

Vec3 Placed::LocalPosition() const { return object->transform.position; }
void Placed::SetLocalPosition(Place place) { object->EditTransform().position = place.at; }
void Placed::SetLocalX(float x) { object->EditTransform().position.x = x; }
void Placed::SetLocalY(float y) { object->EditTransform().position.y = y; }
void Placed::SetLocalZ(float z) { object->EditTransform().position.z = z; }
Vec3 Placed::Position() const { return object->WorldMatrix().origin; }

void Placed::SetPosition(Place place) {
    // The present local position is the fallback for axes on which the parent's matrix cannot be
    // undone.
    SetLocalPosition(Parent() ? Parent()->WorldMatrix().Undo(place.at, LocalPosition()) : place.at);
}

Vec3 Placed::LocalScale() const { return object->transform.scale; }
void Placed::SetLocalScale(Vec3 scale) { object->EditTransform().scale = scale; }
void Placed::SetLocalScale(float uniform) { SetLocalScale(Vec3(uniform)); }
Vec3 Placed::WorldScale() const { return Parent() ? Parent()->WorldScale() * LocalScale() : LocalScale(); }

float Placed::LocalRotation() const { return object->transform.angles.z; }
void Placed::SetLocalRotation(float degrees) { object->EditTransform().angles.z = degrees; }
// A plain sum up the parents, never wrapped: 350 under a parent turned by 20 gives 370.
float Placed::Rotation() const { return LocalRotation() + (Parent() ? Parent()->Rotation() : 0); }
// Asking for 90 under a parent turned by 30 stores 60.
void Placed::SetRotation(float degrees) { SetLocalRotation(degrees - (Parent() ? Parent()->Rotation() : 0)); }
Vec3 Placed::LocalAngles() const { return object->transform.angles; }
void Placed::SetLocalAngles(Vec3 degrees) { object->EditTransform().angles = degrees; }

float Placed::Opacity() const { return object->opacity; }
void Placed::SetOpacity(float opacity) { object->opacity = opacity; }

Vec3 Placed::ToWorld(Place local) const { return object->WorldMatrix().Apply(local.at); }
Vec3 Placed::ToLocal(Place world) const { return object->WorldMatrix().Undo(world.at); }
