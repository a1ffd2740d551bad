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

// The drawables that run now, or those that will once the stage is active.
enum class When { Now, Active };

void Collect(const SceneObject& object, Inherited inherited, When when, std::vector<Item>& items) {
    inherited = Through(object, inherited);
    if (inherited.opacity <= 0) return;
    for (const auto& component : object.ComponentList()) {
        const bool counts = when == When::Now ? component->IsRunning() : component->IsEnabled();
        const auto* drawable = counts ? dynamic_cast<const Drawable*>(component.get()) : nullptr;
        if (drawable && drawable->Alpha() > 0) items.push_back({drawable, object.WorldMatrix().origin.z, inherited});
    }
    for (const auto& child : object.ChildList())
        if (child->IsActiveSelf() && !child->IsStage()) Collect(*child, inherited, when, items);
}

bool IsBehind(const Item& a, const Item& b) {
    const int orderA = a.drawable->sortingOrder, orderB = b.drawable->sortingOrder;
    return orderA != orderB ? orderA < orderB : a.z > b.z;
}

struct Listed {
    std::vector<Item> items;
    std::vector<Glyph> glyphs;
    std::vector<const AtlasSprite*> sprites;
};

Listed ListStage(const Camera& camera, When when, Painter& painter) {
    Listed listed;
    Collect(camera.Stage(), FromAncestors(camera.Stage()), when, listed.items);
    std::ranges::stable_sort(listed.items, IsBehind);
    for (const Item& item : listed.items) {
        item.drawable->ListGlyphs(listed.glyphs);
        painter.Begin(item.drawable->Object().WorldMatrix(), item.inherited.opacity, item.inherited.clip);
        item.drawable->ListSprites(painter, listed.sprites);
    }
    return listed;
}

}  // namespace

void PaintStage(const Camera& camera, Painter& painter) {
    const Listed listed = ListStage(camera, When::Now, painter);
    // The helpers read the sprites first, as they came later, and go on with the glyphs while this thread hands the
    // sprites to the graphics driver.
    GlyphAtlas::Preparation newGlyphs(listed.glyphs);
    Atlas::Preparation newSprites(listed.sprites);
    newSprites.Finish();
    newGlyphs.Finish();
    for (const Item& item : listed.items) {
        painter.Begin(item.drawable->Object().WorldMatrix(), item.inherited.opacity, item.inherited.clip);
        item.drawable->Paint(painter);
    }
}

// The helpers read the sprites first here too. Frames are laid out and painted until Finish.
StageForesight::StageForesight(const Camera& camera, Painter& painter) {
    const Listed listed = ListStage(camera, When::Active, painter);
    newGlyphs = std::make_unique<GlyphAtlas::Preparation>(listed.glyphs, GlyphAtlas::Meanwhile::Text);
    newSprites = std::make_unique<Atlas::Preparation>(listed.sprites);
}

StageForesight::~StageForesight() = default;

void StageForesight::Finish() {
    newSprites->Finish();
    newGlyphs->Finish();
}

}  // namespace engine
