/*
 * Keeps an image, or a pointer to an atlas sprite in its place, and makes the driver's texture
 * from it on the first call of Uploaded. Later calls return the same picture until SetPixels
 * throws it away.
 */
#include "engine/draw/texture.h"

#include "engine/draw/paint/atlas.h"

using namespace engine;

struct Texture::State {
    Image image;
    Wrap wrap;
    // Stands in for the image, whose pixels are then only read when they are needed.
    const AtlasSprite* sprite = nullptr;
    std::unique_ptr<GlTexture> uploaded;
    Picture picture;
};

Texture::Texture(Image image, Wrap wrap) : state(std::make_unique<State>(State{std::move(image), wrap})) {}

Texture::~Texture() = default;

std::shared_ptr<Texture> Texture::FromSprite(std::string_view name, Wrap wrap) {
    const AtlasSprite* sprite = Atlas::Find(name);
    if (!sprite) return nullptr;
    auto texture = std::make_shared<Texture>(Image(), wrap);
    texture->state->sprite = sprite;
    return texture;
}

const Image& Texture::Pixels() const { return state->sprite ? Atlas::PixelsOf(*state->sprite) : state->image; }

// Replaces the whole state except the wrap: the sprite and the uploaded texture go too, so the
// next Uploaded starts from the new image.
void Texture::SetPixels(Image image) { *state = {std::move(image), state->wrap}; }

const Picture& Texture::Uploaded() const {
    if (!state->uploaded) {
        // An image without pixels becomes a single one, so the upload has a size.
        const Image image = Pixels().Bytes().empty() ? Image(1, 1) : Premultiplied(Pixels());
        state->uploaded = std::make_unique<GlTexture>(image.Width(), image.Height(), GlTexture::Format::Rgba,
                                                      image.Bytes().data(), state->wrap == Wrap::Repeat);
        state->picture = Picture::Of(*state->uploaded, WholeOf(image), TraitsOf(image, WholeOf(image)));
    }
    return state->picture;
}
