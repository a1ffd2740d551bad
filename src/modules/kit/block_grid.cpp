#include "modules/kit/block_grid.h"

#include <algorithm>
#include <array>

#include "engine/base/console.h"

namespace KSCommon {
namespace {

constexpr int kUnlabelled = -1;
constexpr Point kLeft{-1, 0}, kRight{1, 0}, kDown{0, -1}, kUp{0, 1};

// Where two cells touch only at this corner, the walk turns so as to keep them in one outline.
Point NextStep(int window, Point previous) {
    if (window == 0b0101) return previous == kUp ? kRight : kLeft;
    if (window == 0b1010) return previous == kLeft ? kUp : kDown;
    if ((window & 0b1001) == 0b0001) return kLeft;
    if ((window & 0b0011) == 0b0010) return kDown;
    return (window & 0b0110) == 0b0100 ? kRight : kUp;
}

}  // namespace

BlockGrid BlockGrid::CreateBitMapFromBlocks(std::span<const Point> blocks, int blockValue, int emptyValue) {
    BlockGrid grid;
    for (const Point block : blocks) {
        grid.width = std::max(grid.width, block.x + 1);
        grid.height = std::max(grid.height, block.y + 1);
    }
    grid.cells.assign(static_cast<size_t>(grid.width) * grid.height, emptyValue);
    for (const Point block : blocks) grid.Set(block, blockValue);
    return grid;
}

int BlockGrid::ConnectedComponentLabeling(bool use8Way) {
    std::ranges::replace_if(cells, std::identity(), kUnlabelled);
    int count = 0;
    for (int y = height - 1; y >= 0; --y)
        for (int x = 0; x < width; ++x)
            if (At({x, y}) == kUnlabelled) Flood({x, y}, ++count, use8Way);
    return count;
}

void BlockGrid::Flood(Point start, int label, bool use8Way) {
    constexpr std::array kSteps{kLeft, kRight, kDown, kUp, kLeft + kDown, kLeft + kUp, kRight + kDown, kRight + kUp};
    for (std::vector<Point> open{start}; !open.empty();) {
        const Point cell = open.back();
        open.pop_back();
        if (At(cell) != kUnlabelled) continue;
        Set(cell, label);
        for (const Point step : std::span(kSteps).first(use8Way ? 8 : 4)) open.push_back(cell + step);
    }
}

bool BlockGrid::TouchesEdge(int label) const {
    for (int x = 0; x < width; ++x)
        if (At({x, 0}) == label || At({x, height - 1}) == label) return true;
    for (int y = 0; y < height; ++y)
        if (At({0, y}) == label || At({width - 1, y}) == label) return true;
    return false;
}

// One bit for each cell around the corner that has the label, anticlockwise from the lower left.
int BlockGrid::MarchingSquareVal(Point corner, int label) const {
    const auto bit = [&](Point offset, int shift) { return (At(corner + offset) == label) << shift; };
    return bit({0, 0}, 0) | bit(kRight, 1) | bit(kRight + kUp, 2) | bit(kUp, 3);
}

std::vector<Point> BlockGrid::CreateEdgePointsForLabel(int label) const {
    const int first = static_cast<int>(std::ranges::find(cells, label) - cells.begin());
    if (label == 0 || first == std::ssize(cells)) return {};

    // The lower left corner of the lowest row's first cell always lies on the outline.
    std::vector<Point> path{Point(first % width, first / width) + kLeft + kDown};
    Point step;
    do {
        step = NextStep(MarchingSquareVal(path.back(), label), step);
        path.push_back(path.back() + step);
    } while (path.back() != path.front());
    return path;
}

void BlockGrid::Print() const {
    std::string text;
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) text += std::to_string(At({x, y}));
        text += '\n';
    }
    Console::Info(text);
}

}  // namespace KSCommon
