#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/draw/gl/gl_texture.h"

namespace engine {

// Packs small pictures, in the order in which they come, into shared textures, so that one draw call can show many.
// A picture's room can be given back: later pictures fill it, and a page that holds nothing more is released, unless
// it is kept as the spare.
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
    // Whether Add would find room for it on the pages there are.
    bool HasRoomFor(int width, int height) const;
    // The place came from Add and is given back once. No frame that is still to be drawn may show it.
    void Remove(const Place& place);

    size_t PageCount() const { return pages.size(); }

    // Makes a blank page ready for the first picture that finds no room, unless there is one: the graphics driver
    // takes a while to make one, which is better spent in a frame that has little else to do.
    void MakeSpare();
    bool HasSpare() const { return spare != nullptr; }

private:
    // Runs of free pixels along a shelf, or free rows down a page: in order, none touching another.
    struct Gap {
        int start, length;
    };
    using Gaps = std::vector<Gap>;

    struct Shelf {
        int top, height;
        Gaps free;
    };

    struct Page {
        std::unique_ptr<GlTexture> texture;
        std::vector<Shelf> shelves;
        Gaps freeRows;
    };

    // Where Add would put a picture: in a gap of a shelf, or on a new shelf in a gap of the page's rows.
    struct Spot {
        size_t page;
        std::optional<size_t> shelf;
        size_t gap;
    };

    std::optional<Spot> Find(int width, int height) const;

    GlTexture::Format format;
    std::vector<Page> pages;
    // Blank, or holding only pictures whose room was given back.
    std::unique_ptr<GlTexture> spare;
};

}  // namespace engine
