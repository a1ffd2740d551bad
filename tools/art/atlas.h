// Lays sprites out on pages and describes the result for the engine.
#pragma once

#include <string>
#include <vector>

#include "sources.h"

namespace art {

struct Placement {
    const Sprite* sprite;
    int left;
    int top;
};

struct Page {
    Image Compose() const;

    int width = 0;
    int height = 0;
    std::vector<Placement> placements;
};

// Pages for sprites that are seen together. A very large sprite gets a page to itself, so that it costs memory only
// once it is shown.
std::vector<Page> Pack(std::vector<const Sprite*> sprites);

std::string PageResourceName(std::size_t page);
std::string IndexJson(const std::vector<Page>& pages);

}  // namespace art
