#pragma once

#include <vector>

#include "data/levels/level_data.h"
#include "modes/pro/words/keyword.h"

namespace ProMode {

// Lays a level's words out in centred rows, the longest first.
class KeywordPage final : public Component {
public:
    // More rows than these are reported, and shrink the page.
    static constexpr int kRowCount = 4;

    // The entries come in reading order, and are the caller's to hand back.
    std::vector<Handle<KeywordBase>> LayOut(const Data::Level& level);

    // From row to row at scale 1, and the room for all of them.
    float gapY = 0;
    float height = 0;

private:
    // Larger tiles stand closer together.
    float GapY(float scale) const { return gapY * ((scale - 1) / 2 + 1); }
};

}  // namespace ProMode
