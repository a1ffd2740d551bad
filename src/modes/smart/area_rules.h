// The geometry of a rolling area, apart from any tile.
#pragma once

#include <optional>

#include "data/levels/level_data.h"

namespace SmartMode {

// A square of cells.
struct Block {
    bool Contains(Point cell) const;
    bool Overlaps(const Block& other) const;
    // Row by row.
    std::vector<Point> Cells() const;
    // Where that many quarter turns clockwise carry one of its cells. They may be negative.
    Point Turned(Point cell, int turns) const;

    Point leftTop;
    int side = 0;
};

// Nothing unless the area is a square of two cells a side or more that lies on the board.
std::optional<Block> BlockOf(const Data::AreaInfo& area, const Data::Level& level);

// The fewest turns after which the block, as the level stores it, shows its part of every word. 0 when none does.
int TurnsToSolve(const Block& block, const Data::Level& level);

}  // namespace SmartMode
