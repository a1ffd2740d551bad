#pragma once

#include "engine/widgets/scroll_area.h"

namespace engine {

// Where the pointer is in the world of the camera that shows the thing.
Vec2 PointerInWorldOf(const Placed& thing);

// One press of the pointer, from down to up: decides whether it is a click on an item or a drag of a scroll area.
class PointerPress {
public:
    explicit PointerPress(BoxCollider& hit);

    void Begin();
    void Continue();
    void End();
    // Ends it without a click.
    void Cancel();

private:
    bool IsOnItem() const;
    ScrollArea* AreaThatTakesDrag() const;

    Handle<BoxCollider> collider;
    Handle<TouchItem> item;
    // Nearest first.
    std::vector<Handle<ScrollArea>> areas;
    Handle<ScrollArea> draggedArea;
    Vec2 startPoint;
    Rect startBounds;
    bool mayClick = true;
};

}  // namespace engine
