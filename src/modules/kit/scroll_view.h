#pragma once

#include "engine/scene/collider.h"

// Pages that may lie in any direction from one another. Dragging on the collider of its object pulls towards a
// neighbouring page, and a release settles on one of the two.
class ScrollView final : public Component {
public:
    // An index beyond the last page means the last. At a time of 0 or less it jumps.
    void SetScrollIndex(int index, float time);
    int GetScrollIndex() const { return currentIndex; }

    // When left empty, the main camera.
    Handle<Camera> viewCamera;
    // What moves: an unscaled child of this object, and the parent of the pages.
    Handle<SceneObject> itemRoot;
    std::vector<Handle<SceneObject>> items;
    // Leaves room above the pages.
    bool haveExpendSlot = false;
    // How far a drag goes before the pages follow.
    float margin = 0;
    float scrollSensitivity = 1;
    float bounceBackSpeed = 1;
    // The share of the way to the neighbour beyond which a release goes on to it.
    float bounceBackRate = 0.25f;
    // Along which a single page gives way.
    Vec2 defaultDirection{1, 0};

    // Each message that has a name goes to the target, with a Handle<SceneObject> to this object.
    Handle<SceneObject> targetObject;
    std::string messageScrollBegin, messageScroll, messageScrollEnd;
    Event<ScrollView&> onScrollBegin, onScroll, onScrollEnd;

private:
    void OnCreated() override;
    void OnFirstFrame() override { SetScrollIndex(currentIndex, 0); }
    void OnFrame() override;
    void WarnOfBadSetUp() const;
    bool TakesInput() const;

    void Press(Vec2 point);
    void Drag(Vec2 point);
    void Release();
    void HoldAt(Vec2 point);
    Vec2 Dragged() const { return (currentPosition - downPosition) * scrollSensitivity; }
    int NeighbourPulledIn(Vec2 drag) const;
    // How the root must move to bring that page in place of the current one.
    Vec2 WayTo(int index) const;
    Vec3 RestingPosition(int index) const;
    int LastIndex() const { return static_cast<int>(items.size()) - 1; }
    void Announce(const std::string& message, const Event<ScrollView&>& event);

    int currentIndex = 0, targetIndex = 0;
    Vec3 initPosition, rootPosition;
    Vec2 downPosition, currentPosition;
    bool isSetUp = false;
    bool buttonDown = false;
    bool marginLock = true;
};
