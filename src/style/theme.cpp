/*
 * Switches decorations between the two themes and builds those for the top edge of a card or
 * button. Both sets exist from the start, and ShowTheme only turns them on and off.
 */
#include "style/theme.h"

#include "style/pieces.h"

namespace style {
namespace {

void SetAllActive(const ObjectList& objects, bool isActive) {
    for (const auto& object : objects)
        if (object) object->SetActive(isActive);
}

}  // namespace

void ShowTheme(bool isChristmas, const ObjectList& christmas, const ObjectList& normal) {
    // An object in both lists would end up as the second call leaves it.
    SetAllActive(christmas, isChristmas);
    SetAllActive(normal, !isChristmas);
}

Trims AddTrims(SceneObject& parent, Vec2 size) {
    const Vec2 corner{-size.x / 2, size.y / 2};
    SceneObject& snow = AddSnowCap(parent, size);
    Sprite& holly = AddSprite(parent, "holly", corner + Vec2(0.5f, -0.05f));
    holly.SetLocalRotation(24);
    Sprite& sprig = AddIcon(parent, "sprig", corner + Vec2(0.38f, 0.2f), 1.25f);
    sprig.SetLocalRotation(22);

    Trims trims{.christmas = {snow, holly.Object()}, .normal = {sprig.Object()}};
    ShowTheme(false, trims.christmas, trims.normal);
    return trims;
}

SceneObject& AddSnowCap(SceneObject& parent, Vec2 size) {
    const float depth = std::min(0.8f, size.y * 0.36f);
    // A little over a third of the cap stands above the top edge and the rest hangs over the face.
    // For a height of 1 the depth is 0.36, with 0.13 of it above.
    Sprite& snow = AddSprite(parent, "snow_cap", {0, size.y / 2 - depth * 0.14f}, {size.x + 0.16f, depth});
    snow.SetActive(false);
    return snow.Object();
}

}  // namespace style
