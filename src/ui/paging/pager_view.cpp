#include "engine/scene/clip.h"
#include "style/pieces.h"
#include "ui/paging/pager.h"

namespace {

Template Dot(float diameter, Color color) {
    return {"dot", [=](SceneObject& icon) { style::AddDisc(icon, {}, diameter, color); }};
}

}  // namespace

void FurnishPager(Pager& pager, Vec2 size, Color dotColor) {
    SceneObject& object = pager.Object();
    object.Add<BoxCollider>(size);
    // The icons lie outside the pages, so the clip is on an object of its own.
    SceneObject& window = object.AddChild("window");
    window.Add<Clip>(Rect::Around({0, 0}, size));
    object.Add<ScrollArea>(ScrollArea::Axis::Horizontal).content = window.AddChild("pages");

    pager.SetPageGap(size.x);
    pager.activePageIcon = Dot(0.26f, dotColor);
    pager.deactivePageIcon = Dot(0.2f, dotColor.WithAlpha(0.35f));
}
