#pragma once

#include <memory>
#include <vector>

#include "engine/draw/gl/gl_texture.h"

namespace engine {

// Packs small pictures, in the order in which they come, into shared textures, so that one draw call can show many.
class Shelves {
public:
    static constexpr int kPageSize = 1024;

    struct Place {
        const GlTexture& page;
        PixelBox box;
    };

    explicit Shelves(GlTexture::Format format) : format(format) {}

    // The picture is no larger than a page.
    Place Add(int width, int height, const uint8_t* pixels);

private:
    struct Page {
        std::unique_ptr<GlTexture> texture;
        int used = 0;
    };

    struct Shelf {
        GlTexture* page;
        int top, height;
        int used = 0;
    };

    Shelf& ShelfFor(int width, int height);

    GlTexture::Format format;
    std::vector<Page> pages;
    std::vector<Shelf> shelves;
};

}  // namespace engine
