#pragma once

#include <map>

#include "engine/draw/gl/draw_list.h"

namespace engine {

// Turns frames into calls of OpenGL ES 2. Lives within a current context.
class GlDevice {
public:
    GlDevice() = default;
    GlDevice(const GlDevice&) = delete;
    ~GlDevice();

    // The texture that will hold the frame's mask of that index.
    TextureId MaskTexture(const Frame& frame, size_t index);

    // Into the window, when there is no target.
    void Draw(const Frame& frame, Color ground, const RenderTarget* target = nullptr);

private:
    struct Program {
        unsigned name;
        int pixelScale;
    };

    void DrawPass(const DrawList& list, const Frame& frame, Color ground, const RenderTarget* target);
    void Use(const Material& material, const Frame& frame);
    // Sets the bound texture's filter.
    void Sample(const TextureId& texture, bool takesNearestTexel);
    // Compiled when first used.
    const Program& ProgramOf(Shader shader);

    std::map<Shader, Program> programs;
    // The textures that are set to take the nearest texel, by name; a texture begins by blending four.
    std::map<unsigned, TextureId> takingNearestTexel;
    std::map<size_t, std::unique_ptr<RenderTarget>> maskTargets;
};

}  // namespace engine
