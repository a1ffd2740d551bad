#pragma once

#include "engine/draw/texture.h"
#include "engine/scene/component.h"

// Takes the camera of its object off the screen and has it draw into a texture on demand.
class RenderTextureCamera final : public Component {
public:
    std::shared_ptr<Texture> BuildTexture2D();
    void BuildTexture2D(Texture& texture2d);
    // Draws the bare background.
    void Clear();

    // The window's size at creation replaces the width and the height.
    bool useFullScreen = false;
    int width = 256, height = 256;

private:
    void OnCreated() override;
    Image Render() const;
};
