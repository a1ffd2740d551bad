#include "style/row.h"

#include "engine/draw/drawable.h"

namespace style {
namespace {

// What a child covers around its own origin. Its scale is left out, so that a pulse does not push its neighbours.
Rect ExtentOf(SceneObject& child) {
    if (const auto* drawable = child.Get<Drawable>()) return drawable->LocalBounds();
    if (auto* row = child.Get<Row>()) return Rect::Around({}, {row->Arrange(), 0});
    return {};
}

}  // namespace

float Row::Arrange() {
    std::vector<std::pair<SceneObject*, float>> places;
    float width = 0;
    for (const auto& child : Object().ChildList()) {
        if (!child->IsActiveSelf()) continue;
        const Rect extent = ExtentOf(*child);
        if (extent.Width() <= 0) continue;
        if (!places.empty()) width += gap;
        places.emplace_back(child.get(), width - extent.min.x);
        width += extent.Width();
    }
    for (const auto& [child, x] : places)
        if (child->LocalPosition().x != x - width / 2) child->SetLocalX(x - width / 2);

    if (maxWidth <= 0) return width;
    const float scale = width > maxWidth ? maxWidth / width : 1;
    if (LocalScale().x != scale) SetLocalScale({scale, scale, 1});
    return width * scale;
}

SceneObject& AddRow(SceneObject& parent, Place at, float gap, float maxWidth) {
    return parent.AddChild("row", at).Add<Row>(gap, maxWidth).Object();
}

}  // namespace style
