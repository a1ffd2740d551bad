/*
 * Paints a rectangular picture, taken either from the atlas or from a texture of its own, as
 * tinted triangles. Paint first rejects what cannot be seen, then cuts the picture into slices,
 * turns each into a quad or, for a partial sweep, a fan of triangles, and fills the middle and the
 * border separately. Setting one kind of picture drops the other, while a chosen size outlives
 * both.
 */
#include "engine/draw/sprite.h"

#include "engine/draw/paint/atlas.h"
#include "engine/draw/paint/color_math.h"
#include "engine/draw/paint/painter.h"
#include "engine/draw/paint/slicing.h"
#include "engine/draw/texture.h"

using namespace engine;

namespace {

// Turns the slices of one sprite into triangles.
struct SliceCutter {
    Corner CornerAt(Vec2 at, Vec2 part) const {
        // The tint depends on the height within the whole sprite, not within the slice, so it runs
        // on unbroken from slice to slice. At the lowest y it is the full bottom tint, halfway up
        // an even mix.
        Color color = sprite.GetColor();
        if (sprite.bottomTint)
            color = Mix(Tinted(color, *sprite.bottomTint), color, (at.y - bounds.min.y) / bounds.Height());
        return {at, picture.Uv(part), color};
    }

    void AddWhole(const Slice& slice, Triangles& triangles) const {
        const auto& [area, part, isMiddle] = slice;
        AddQuad(triangles, CornerAt(area.min, part.min), CornerAt({area.max.x, area.min.y}, {part.max.x, part.min.y}),
                CornerAt(area.max, part.max), CornerAt({area.min.x, area.max.y}, {part.min.x, part.max.y}));
    }

    void AddSwept(const Slice& slice, Triangles& triangles) const {
        // Pieces are cut around the centre of the sprite, so that the slices together form one
        // sector. Each is split into a fan from its first point, five points giving three
        // triangles, and a point a quarter of the way across the area takes the spot a quarter of
        // the way across the part.
        for (const Polygon& piece : SweptPieces(slice.area, bounds.Center(), sprite.sweep))
            for (size_t index = 2; index < piece.size(); ++index)
                for (Vec2 at : {piece[0], piece[index - 1], piece[index]})
                    triangles.push_back(
                        CornerAt(at, slice.part.min + (at - slice.area.min) / slice.area.Size() * slice.part.Size()));
    }

    void Add(const Slice& slice, Triangles& triangles) const {
        sprite.sweep < 360 ? AddSwept(slice, triangles) : AddWhole(slice, triangles);
    }

    const Sprite& sprite;
    const Picture& picture;
    // Initialised from `sprite`, which must therefore stay declared before it.
    const Rect bounds = sprite.LocalBounds();
};

}  // namespace

const SpriteInfo* SpriteInfo::Find(std::string_view name) {
    const AtlasSprite* sprite = Atlas::Find(name);
    return sprite ? &sprite->info : nullptr;
}

Sprite::Sprite(std::string_view name) { SetSprite(name); }

Sprite::Sprite(std::string_view name, Vec2 size, Color color) : Sprite(name) {
    SetSize(size);
    SetColor(color);
}

const std::string& Sprite::SpriteName() const { return spriteName; }

void Sprite::SetSprite(std::string_view name) {
    atlasSprite = Atlas::FindOrReport(name);
    spriteName = name;
    texture.reset();
}

void Sprite::SetTexture(std::shared_ptr<Texture> newTexture) {
    // SetSprite clears the texture, so the new one is stored after it.
    SetSprite({});
    texture = std::move(newTexture);
}

Vec2 Sprite::PictureSize() const {
    if (texture) return Vec2(texture->Pixels().Width(), texture->Pixels().Height()) / kSpriteUnitsPerWorldUnit;
    return atlasSprite ? atlasSprite->info.size : Vec2();
}

Vec2 Sprite::Size() const { return chosenSize ? *chosenSize : PictureSize(); }

void Sprite::SetSize(Vec2 size) { chosenSize = size; }

Tween Sprite::SizeTo(Vec2 size, float duration) {
    // The first step sets a size, so from then on the sprite no longer takes the size of its
    // picture.
    return Tweens::To(
        *this, [this] { return Size(); }, [this](Vec2 value) { SetSize(value); }, size, duration);
}

// The pivot counts in fractions of the size: a size of (2, 1), a pivot of (0.5, 0.5) and an offset
// of (3, 0) put the corner at (2, -0.5).
Rect Sprite::LocalBounds() const { return Rect::FromCorner(offset - pivot * Size(), Size()); }

bool Sprite::IsShownBy(const Painter& painter, const SpriteInfo& info) const {
    if (info.size.x <= 0 || info.size.y <= 0 || Size().x <= 0 || Size().y <= 0 || sweep <= 0) return false;
    // Before its pixels are asked for: most of a long list is out of sight.
    return painter.CanShow(LocalBounds());
}

const AtlasSprite& Sprite::VersionFor(const Painter& painter) const {
    return atlasSprite->VersionFor(Size() * painter.PixelsPerUnit());
}

void Sprite::ListSprites(const Painter& painter, std::vector<const AtlasSprite*>& sprites) const {
    // The same test and version as in Paint, so the list names the sprite that Paint will ask for.
    if (atlasSprite && IsShownBy(painter, atlasSprite->info)) sprites.push_back(&VersionFor(painter));
}

void Sprite::Paint(Painter& painter) const {
    const SpriteInfo info = atlasSprite ? atlasSprite->info : SpriteInfo{PictureSize()};
    // A sprite with neither atlas picture nor texture has a size of zero and ends here, before the
    // texture is used below.
    if (!IsShownBy(painter, info)) return;
    const AtlasPictures pictures = atlasSprite ? Atlas::PicturesOf(VersionFor(painter))
                                               : AtlasPictures{texture->Uploaded(), texture->Uploaded().traits};

    // The middle goes by itself: in a panel it is most of the pixels, and mostly of one opaque colour.
    Triangles middle, border;
    const SliceCutter cutter{*this, pictures.whole};
    for (const Slice& slice : SlicesOf(*this, info)) cutter.Add(slice, slice.isMiddle ? middle : border);

    const Blend blend = isAdditive ? Blend::Additive : Blend::Normal;
    // The same picture, but with the traits of its middle alone, which may be opaque or flat where
    // the whole is not.
    Picture middlePicture = pictures.whole;
    middlePicture.traits = pictures.middle;
    painter.Fill(middle, middlePicture, blend);
    painter.Fill(border, pictures.whole, blend);
}
