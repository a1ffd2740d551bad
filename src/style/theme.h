// What differs between the normal theme and Christmas.
#pragma once

#include "engine/scene/scene_object.h"

namespace style {

// The type of a handler's `tm_chr_Objects` and `tm_nor_Objects`.
using ObjectList = std::vector<Handle<SceneObject>>;

// Port: whether the player has chosen the Christmas theme. Themed sceneries ask it.
inline std::function<bool()> isChristmasChosen;

// Shows the objects of one theme and hides those of the other.
void ShowTheme(bool isChristmas, const ObjectList& christmas, const ObjectList& normal = {});

// Decorations by theme. They are built showing the normal one.
struct Trims {
    ObjectList christmas, normal;
};

// For the top edge of a card or button of that size, centred on `parent`: a sprig of leaves, or snow and holly.
Trims AddTrims(SceneObject& parent, Vec2 size);
// The snow alone, inactive, for a list of Christmas objects.
SceneObject& AddSnowCap(SceneObject& parent, Vec2 size);

}  // namespace style
