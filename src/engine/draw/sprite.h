#pragma once

#include <optional>

#include "engine/draw/drawable.h"

class Texture;

namespace engine {
struct AtlasSprite;
}

// Art is measured in sprite units, the pixels of its SVG.
constexpr float kSpriteUnitsPerWorldUnit = 80;

// What the atlas knows of a picture, in world units.
struct SpriteInfo {
    struct Border {
        float left = 0, top = 0, right = 0, bottom = 0;
    };

    // Null for an unknown name.
    static const SpriteInfo* Find(std::string_view name);

    Vec2 size;
    Border border;
};

// A picture of the atlas, by name, tinted by its colour. One with a border is drawn in nine slices, whose corners keep
// their size as long as they fit. An unknown name is an error in the log and draws nothing.
class Sprite final : public Drawable {
public:
    enum class Fill { Stretch, Tile };

    explicit Sprite(std::string_view name = {});
    Sprite(std::string_view name, Vec2 size, Color color = Color::White());

    const std::string& SpriteName() const;
    // A size that was set stays; otherwise the sprite takes the new picture's size.
    void SetSprite(std::string_view name);
    void SetTexture(std::shared_ptr<Texture> texture);

    Vec2 Size() const;
    void SetSize(Vec2 size);
    Tween SizeTo(Vec2 size, float duration);
    // The same in sprite units.
    Vec2 Dimensions() const { return Size() * kSpriteUnitsPerWorldUnit; }
    void SetDimensions(Vec2 dimensions) { SetSize(dimensions / kSpriteUnitsPerWorldUnit); }

    Rect LocalBounds() const override;
    void Paint(engine::Painter& painter) const override;
    void ListSprites(const engine::Painter& painter, std::vector<const engine::AtlasSprite*>& sprites) const override;

    // The point of the picture that lies at the object's origin, moved by the offset.
    Vec2 pivot = Pivot::Center;
    Vec2 offset;
    Fill fill = Fill::Stretch;
    // Scales the corners of a sliced picture, so that one picture serves several radii.
    float borderScale = 1;
    // The part that is drawn, as fractions of the size.
    Rect visiblePart{{0, 0}, {1, 1}};
    // The degrees that are drawn, clockwise from the top.
    float sweep = 360;
    // When set, the tint runs from the colour at the top to the colour times this at the bottom.
    std::optional<Color> bottomTint;
    bool isAdditive = false;

private:
    Vec2 PictureSize() const;
    bool IsShownBy(const engine::Painter& painter, const SpriteInfo& info) const;
    const engine::AtlasSprite& VersionFor(const engine::Painter& painter) const;

    std::string spriteName;
    const engine::AtlasSprite* atlasSprite = nullptr;
    std::shared_ptr<Texture> texture;
    std::optional<Vec2> chosenSize;
};
