#include "engine/draw/paint/stage_painting.h"

#include <algorithm>

#include "engine/draw/drawable.h"
#include "engine/draw/paint/atlas.h"
#include "engine/draw/paint/painter.h"
#include "engine/draw/text/glyph_atlas.h"
#include "engine/scene/camera.h"
#include "engine/scene/clip.h"

namespace engine {
namespace {

// What an object hands down to all below it.
struct Inherited {
    float opacity = 1;
    std::optional<Rect> clip;
};

struct Item {
    const Drawable* drawable;
    float z;
    Inherited inherited;
};

Inherited Through(const SceneObject& object, Inherited inherited) {
    inherited.opacity *= object.Opacity();
    if (const Clip* clip = object.RunningClip())
        inherited.clip = inherited.clip ? Intersection(*inherited.clip, clip->WorldArea()) : clip->WorldArea();
    return inherited;
}

Inherited FromAncestors(const SceneObject& object) {
    const SceneObject* parent = object.Parent();
    return parent ? Through(*parent, FromAncestors(*parent)) : Inherited{};
}

void Collect(const SceneObject& object, Inherited inherited, std::vector<Item>& items) {
    inherited = Through(object, inherited);
    if (inherited.opacity <= 0) return;
    for (const auto& component : object.ComponentList()) {
        const auto* drawable = component->IsRunning() ? dynamic_cast<const Drawable*>(component.get()) : nullptr;
        if (drawable && drawable->Alpha() > 0) items.push_back({drawable, object.WorldMatrix().origin.z, inherited});
    }
    for (const auto& child : object.ChildList())
        if (child->IsActiveSelf() && !child->IsStage()) Collect(*child, inherited, items);
}

bool IsBehind(const Item& a, const Item& b) {
    const int orderA = a.drawable->sortingOrder, orderB = b.drawable->sortingOrder;
    return orderA != orderB ? orderA < orderB : a.z > b.z;
}

}  // namespace

void PaintStage(const Camera& camera, Painter& painter) {
    std::vector<Item> items;
    Collect(camera.Stage(), FromAncestors(camera.Stage()), items);
    std::ranges::stable_sort(items, IsBehind);
    std::vector<Glyph> glyphs;
    std::vector<const AtlasSprite*> sprites;
    for (const Item& item : items) {
        item.drawable->ListGlyphs(glyphs);
        painter.Begin(item.drawable->Object().WorldMatrix(), item.inherited.opacity, item.inherited.clip);
        item.drawable->ListSprites(painter, sprites);
    }
    // The helpers read the sprites first, as they came later, and go on with the glyphs while this thread hands the
    // sprites to the graphics driver.
    GlyphAtlas::Preparation newGlyphs(glyphs);
    Atlas::Preparation newSprites(sprites);
    newSprites.Finish();
    newGlyphs.Finish();
    for (const Item& item : items) {
        painter.Begin(item.drawable->Object().WorldMatrix(), item.inherited.opacity, item.inherited.clip);
        item.drawable->Paint(painter);
    }
}

}  // namespace engine
