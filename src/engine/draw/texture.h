#pragma once

#include "engine/draw/image.h"

namespace engine {
struct Picture;
}

// A picture that sprites and meshes can show. It reaches the graphics driver only when first drawn.
class Texture {
public:
    enum class Wrap { Clamp, Repeat };

    explicit Texture(Image image, Wrap wrap = Wrap::Clamp);
    ~Texture();

    // A sprite of the atlas as a texture of its own, so that it can repeat. Null for an unknown name.
    static std::shared_ptr<Texture> FromSprite(std::string_view name, Wrap wrap = Wrap::Clamp);

    const Image& Pixels() const;
    void SetPixels(Image image);

    // For painting.
    const engine::Picture& Uploaded() const;

private:
    struct State;
    std::unique_ptr<State> state;
};
