/*
 * Places objects by their camera's frame or by a parent's rectangle. FrameFollower remembers the
 * view size it last applied and calls the subclass's LayOut when that differs, while Anchor also
 * watches its parent's scale. AnchoredRect keeps no such check: it lays itself out late in the
 * frame regardless, working out its area from its parent's each time.
 */
#include "engine/widgets/anchors.h"

#include "engine/draw/sprite.h"
#include "engine/loop/application.h"
#include "engine/scene/clip.h"
#include "engine/scene/collider.h"

void FrameFollower::Apply() {
    const Camera* camera = Camera::Of(*this);
    if (!camera) return;
    appliedSize = camera->ViewSize();
    LayOut(camera->Frame());
}

void FrameFollower::OnCreated() {
    subscriptions += Display::resized.Subscribe([this] {
        // An object that is not running skips the resize and catches up in OnActivated.
        if (IsRunning()) ApplyIfChanged();
    });
}

void FrameFollower::OnActivated() { Apply(); }
void FrameFollower::OnLateFrame() { ApplyIfChanged(); }

void FrameFollower::ApplyIfChanged() {
    if (const Camera* camera = Camera::Of(*this); camera && camera->ViewSize() != appliedSize) Apply();
}

void Anchor::LayOut(Rect frame) {
    // Stored before the test for zero, so that a parent growing from 0 to 0.5 differs from it and
    // OnLateFrame places the object then.
    appliedParentScale = ParentScale();
    if (appliedParentScale.x == 0 || appliedParentScale.y == 0) return;
    const float z = LocalPosition().z;
    SetPosition(frame.min + frame.Size() * point + offset);
    SetLocalZ(z);
}

void Anchor::OnLateFrame() {
    FrameFollower::OnLateFrame();
    // A place found while a popup was still growing would be wrong once it has its full size.
    if (ParentScale() != appliedParentScale) Apply();
}

Vec2 Anchor::ParentScale() const { return Parent() ? Vec2(Parent()->WorldScale()) : Vec2(1); }

// Recurses through Area for as long as each direct parent has an AnchoredRect.
Rect AnchoredRect::ParentArea() const {
    const SceneObject* parent = Parent();
    if (const auto* outer = parent ? parent->Get<AnchoredRect>() : nullptr) return outer->Area();
    const Camera* camera = Camera::Of(*this);
    const Rect view = camera ? camera->View() : Rect::Around({0, 0}, Camera::kDesignSize);
    return parent ? Rect{Vec2(parent->ToLocal(view.min)), Vec2(parent->ToLocal(view.max))} : view;
}

// In a parent 10 wide, anchors at 0.25 and 0.75 with an extraSize of 1 give 10 * 0.5 + 1 = 6; a
// pivot of 0.5 puts that from -3 to 3.
Rect AnchoredRect::Area() const {
    const Vec2 size = ParentArea().Size() * (anchorMax - anchorMin) + extraSize;
    return Rect::FromCorner(-size * pivot, size);
}

void AnchoredRect::Apply() {
    LayOut();
    for (AnchoredRect* inner : Object().GetAllInChildren<AnchoredRect>())
        if (inner != this) inner->LayOut();
}

void AnchoredRect::LayOut() {
    const Rect outer = ParentArea(), area = Area();
    const Vec2 place = outer.min + outer.Size() * glm::mix(anchorMin, anchorMax, pivot) + anchoredPosition;
    SetLocalPosition({place.x, place.y, LocalPosition().z});

    if (auto* sprite = Object().Get<Sprite>()) {
        sprite->SetSize(area.Size());
        sprite->pivot = pivot;
    }
    if (auto* collider = Object().Get<BoxCollider>()) {
        collider->size = area.Size();
        collider->center = area.Center();
    }
    if (auto* clip = Object().Get<Clip>()) clip->area = area;
    // The new size is stored before the event, so a listener that calls Apply does not raise it
    // again for the same size.
    if (std::exchange(appliedSize, area.Size()) != area.Size()) resized.Raise();
}
