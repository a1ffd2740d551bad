/*
 * Works out which cells a square area covers, where a quarter turn carries them, and how many
 * turns bring the level's words into place. BlockOf checks the raw area before a Block exists.
 * TurnsToSolve then tries each turn and compares the stored letters with the words through Turned.
 */
#include "modes/smart/area_rules.h"

#include <algorithm>

namespace SmartMode {
namespace {

constexpr int kTurnsPerRound = 4;

bool ShowsItsPart(const Block& block, int turns, const Data::Keyword& word, const Data::Level& level) {
    for (int i = 0; const char letter : word.Letters()) {
        const Point cell = word.location.CellOf(i++);
        if (!block.Contains(cell)) continue;
        // Turning back finds where the letter that ends up on this cell is stored now.
        const Point stored = block.Turned(cell, -turns);
        if (level.board[stored.x + stored.y * level.size] != letter) return false;
    }
    return true;
}

}  // namespace

bool Block::Contains(Point cell) const {
    const auto [x, y] = cell - leftTop;
    // The smaller coordinate guards the left and top edges, the larger one the right and bottom.
    return std::min(x, y) >= 0 && std::max(x, y) < side;
}

bool Block::Overlaps(const Block& other) const {
    return std::ranges::any_of(Cells(), [&](Point cell) { return other.Contains(cell); });
}

std::vector<Point> Block::Cells() const {
    std::vector<Point> cells;
    for (int i = 0; i < side * side; ++i) cells.push_back(leftTop + Point(i % side, i / side));
    return cells;
}

Point Block::Turned(Point cell, int turns) const {
    Point inside = cell - leftTop;
    // The double remainder brings negative turns into 0 to 3, so -1 becomes three turns. With side
    // 3, one turn carries (0,0) to (2,0).
    for (int left = (turns % kTurnsPerRound + kTurnsPerRound) % kTurnsPerRound; left > 0; --left)
        inside = {side - 1 - inside.y, inside.x};
    return leftTop + inside;
}

std::optional<Block> BlockOf(const Data::AreaInfo& area, const Data::Level& level) {
    // A first that must be less than the last rules out areas one cell wide.
    const auto spans = [](int first, int last, int count) { return 0 <= first && first < last && last < count; };
    if (!spans(area.v1, area.v3, level.size) || !spans(area.v2, area.v4, level.Rows())) return std::nullopt;
    if (area.v3 - area.v1 != area.v4 - area.v2) return std::nullopt;
    return Block{{area.v1, area.v2}, area.v3 - area.v1 + 1};
}

int TurnsToSolve(const Block& block, const Data::Level& level) {
    for (int turns = 0; turns < kTurnsPerRound; ++turns) {
        const auto isShown = [&](const Data::Keyword& word) { return ShowsItsPart(block, turns, word, level); };
        if (std::ranges::all_of(level.keywords, isShown) && std::ranges::all_of(level.hiddenWords, isShown))
            return turns;
    }
    return 0;
}

}  // namespace SmartMode
