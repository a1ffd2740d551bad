#pragma once

#include "engine/scene/scene_object.h"

namespace engine {
class Painter;
struct Glyph;
struct AtlasSprite;
}  // namespace engine

// Base of the components that show something.
class Drawable : public Component {
public:
    Color GetColor() const { return color; }
    void SetColor(Color newColor) { color = newColor; }
    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }

    // Owned by this component.
    Tween ColorTo(Color end, float duration);
    Tween FadeTo(float alpha, float duration);

    virtual Rect LocalBounds() const = 0;
    // The upright box around it.
    Rect WorldBounds() const;

    virtual void Paint(engine::Painter& painter) const = 0;
    // The glyphs that Paint will draw, asked for before a frame is painted so that new ones are made together.
    virtual void ListGlyphs(std::vector<engine::Glyph>&) const {}
    // Likewise the sprites of the atlas that Paint would show with the painter as it is set up now.
    virtual void ListSprites(const engine::Painter&, std::vector<const engine::AtlasSprite*>&) const {}

    // Within a camera, a higher order is drawn later, whatever the z.
    int sortingOrder = 0;

private:
    Color color;
};
