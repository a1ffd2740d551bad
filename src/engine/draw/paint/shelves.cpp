#include "engine/draw/paint/shelves.h"

#include <algorithm>

namespace engine {
namespace {

// Pictures of about one height share a shelf.
constexpr int kHeightStep = 16;

}  // namespace

Shelves::Place Shelves::Add(int width, int height, const uint8_t* pixels) {
    Shelf& shelf = ShelfFor(width, (height + kHeightStep - 1) / kHeightStep * kHeightStep);
    const PixelBox box{shelf.used, shelf.top, width, height};
    shelf.used += width;
    shelf.page->Write(box, pixels);
    return {*shelf.page, box};
}

Shelves::Shelf& Shelves::ShelfFor(int width, int height) {
    for (Shelf& shelf : shelves)
        if (shelf.height >= height && shelf.height < 2 * height && shelf.used + width <= kPageSize) return shelf;

    auto page = std::ranges::find_if(pages, [&](const Page& page) { return page.used + height <= kPageSize; });
    if (page == pages.end())
        page = pages.insert(page, Page{std::make_unique<GlTexture>(kPageSize, kPageSize, format, nullptr)});
    page->used += height;
    return shelves.emplace_back(Shelf{page->texture.get(), page->used - height, height});
}

}  // namespace engine
