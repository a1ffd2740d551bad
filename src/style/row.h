#pragma once

#include "engine/scene/scene_object.h"

namespace style {

// Sets its active children side by side, centred on its object, and keeps them so when texts change or children are
// hidden. A child is a sprite, a label or another row; only its x is touched.
class Row final : public Component {
public:
    Row(float gap, float maxWidth) : gap(gap), maxWidth(maxWidth) {}

    // Happens by itself late in every frame. Gives the row's width.
    float Arrange();

    float gap;
    // The row's object is scaled down to stay within this; 0 sets no limit.
    float maxWidth;

protected:
    void OnLateFrame() override { Arrange(); }
};

SceneObject& AddRow(SceneObject& parent, Place at = {}, float gap = 0.2f, float maxWidth = 0);

}  // namespace style
