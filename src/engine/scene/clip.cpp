/*
 * Lets an object point at its running clip, so that a point can be tested against each clip on the
 * way up to the root.
 */
#include "engine/scene/clip.h"

#include "engine/scene/scene_object.h"

bool Clip::Hides(const Placed& thing, Vec2 world) {
    for (const SceneObject* above = &thing.Object(); above; above = above->parent)
        if (above->clip && !above->clip->WorldArea().Contains(world)) return true;
    return false;
}

Rect Clip::WorldArea() const { return Object().WorldMatrix().Apply(area); }

void Clip::OnActivated() { Object().clip = this; }

void Clip::OnDeactivated() {
    // Another clip may have taken the place since, and must keep it.
    if (Object().clip == this) Object().clip = nullptr;
}
