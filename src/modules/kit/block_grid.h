#pragma once

#include <span>
#include <vector>

#include "modules/kit/point.h"

namespace KSCommon {

// A number for each cell from (0, 0) on, y upward, with the means to find regions and walk around them.
class BlockGrid {
public:
    // Just large enough for the blocks, none of whose coordinates may be negative.
    static BlockGrid CreateBitMapFromBlocks(std::span<const Point> blocks, int blockValue, int emptyValue);

    // 0 outside the grid.
    int At(Point cell) const { return Contains(cell) ? cells[cell.y * width + cell.x] : 0; }

    // Numbers the regions of cells that are not 0, from 1 on, as met from the top left; gives their count.
    int ConnectedComponentLabeling(bool use8Way);
    bool TouchesEdge(int label) const;
    // Around the region, with the region on the left, ending where it began; empty when no cell has that label.
    // Point (i, j) is the upper right corner of cell (i, j).
    std::vector<Point> CreateEdgePointsForLabel(int label) const;

    // To the log, top row first.
    void Print() const;

private:
    bool Contains(Point cell) const { return cell.x >= 0 && cell.y >= 0 && cell.x < width && cell.y < height; }
    void Set(Point cell, int value) { cells[cell.y * width + cell.x] = value; }
    void Flood(Point start, int label, bool use8Way);
    int MarchingSquareVal(Point corner, int label) const;

    int width = 0, height = 0;
    std::vector<int> cells;
};

}  // namespace KSCommon
