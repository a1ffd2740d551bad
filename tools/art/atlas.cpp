/*
 * Sorts sprites by height, fills square pages with them row by row and writes an index of where
 * each one went. Pages with a single large sprite come first in the result, and the shared ones
 * follow. The index and the resource names both go by a page's place in that list, so its order
 * must not change between the two.
 */
#include "atlas.h"

#include <algorithm>
#include <bit>
#include <nlohmann/json.hpp>

namespace art {
namespace {

constexpr int PageSide = 2048;
constexpr int Margin = 4;

// Whole multiples of the margin keep sprites apart in the first mipmap levels too.
int Footprint(int pixels) { return (pixels + Margin - 1) / Margin * Margin + 2 * Margin; }

// A sprite of 1024 by 1024 is exactly a quarter of a page and still shares one. The second test
// catches long, thin sprites: a side above 2040 leaves no room for the margins.
bool NeedsOwnPage(const Image& image) {
    return image.width * image.height > PageSide * PageSide / 4 ||
           Footprint(std::max(image.width, image.height)) > PageSide;
}

// Fills a page in rows. Sprites must come tallest first.
class Shelves {
public:
    bool Add(const Sprite& sprite) {
        const int width = Footprint(sprite.image.width);
        const int height = Footprint(sprite.image.height);
        // A row's height is set by the sprite that opened it. Later sprites are no taller, so only
        // the width needs checking.
        auto shelf = std::ranges::find_if(shelves, [&](const Shelf& s) { return s.used + width <= PageSide; });
        if (shelf == shelves.end()) {
            if (bottom + height > PageSide) return false;
            // Inserting may move the rows in memory, so the iterator is taken anew.
            shelf = shelves.insert(shelf, {.top = bottom});
            bottom += height;
        }
        placements.push_back({&sprite, shelf->used + Margin, shelf->top + Margin});
        shelf->used += width;
        return true;
    }

    // Only the height shrinks, to the next power of two: rows down to 300 give 512. It cannot
    // exceed 2048, because Add refuses rows beyond that.
    Page ToPage() const { return {PageSide, int(std::bit_ceil(unsigned(bottom))), placements}; }

private:
    struct Shelf {
        int top = 0;
        int used = 0;
    };

    std::vector<Shelf> shelves;
    std::vector<Placement> placements;
    int bottom = 0;
};

}  // namespace

Image Page::Compose() const {
    Image image(width, height);
    for (const auto& [sprite, left, top] : placements) image.PasteExtruded(sprite->image, left, top, Margin);
    return image;
}

// The pages keep pointers to the sprites, which must therefore outlive them.
std::vector<Page> Pack(std::vector<const Sprite*> sprites) {
    std::ranges::stable_sort(sprites, std::greater(), [](const Sprite* sprite) { return sprite->image.height; });

    std::vector<Page> pages;
    std::vector<Shelves> shared;
    for (const Sprite* sprite : sprites) {
        const Image& image = sprite->image;
        if (NeedsOwnPage(image))
            pages.push_back({Footprint(image.width), Footprint(image.height), {{sprite, Margin, Margin}}});
        else if (shared.empty() || !shared.back().Add(*sprite))
            shared.emplace_back().Add(*sprite);
    }
    // Shared pages wait until here because each may still take sprites while the loop runs.
    for (const Shelves& shelves : shared) pages.push_back(shelves.ToPage());
    return pages;
}

std::string PageResourceName(std::size_t page) { return "sprites/page-" + std::to_string(page) + ".png"; }

std::string IndexJson(const std::vector<Page>& pages) {
    nlohmann::json index;
    for (std::size_t page = 0; page < pages.size(); ++page) {
        index["pages"].push_back(PageResourceName(page));
        for (const auto& [sprite, left, top] : pages[page].placements) {
            auto& entry = index["sprites"][sprite->name];
            entry["page"] = page;
            entry["rect"] = {left, top, sprite->image.width, sprite->image.height};
            entry["size"] = sprite->size;
            if (sprite->border) entry["border"] = *sprite->border;
        }
    }
    return index.dump() + '\n';
}

}  // namespace art
