/*
 * Works on cell coordinates alone, with y growing downwards. A drag gets its direction from
 * DirectionOf, its end from ClampSelection and its cells from CellsBetween.
 */
#include "play/board/grid_rules.h"

#include <algorithm>
#include <cstdlib>

using GameUtility::ConvertDirectionToIndexVector;

namespace {

// How many steps of that kind the offset is long, counting only the axes along which the step moves.
int StepsAlong(Point step, Point offset) { return std::max(std::abs(offset.x * step.x), std::abs(offset.y * step.y)); }

}  // namespace

// An offset of (1, 2) is SE, because 2 is not more than twice 1, while (1, 3) is S.
DIRECTION DirectionOf(Point start, Point end) {
    using enum DIRECTION;
    const auto [dx, dy] = end - start;
    if (dx == 0 && dy == 0) return NONE;
    if (std::abs(dy) > 2 * std::abs(dx)) return dy > 0 ? S : N;
    if (std::abs(dx) > 2 * std::abs(dy)) return dx > 0 ? E : W;
    if (dx > 0) return dy > 0 ? SE : NE;
    return dy > 0 ? SW : NW;
}

// From (2, 2) with the finger at (5, 3) and direction E, three steps lead to (5, 2), or fewer if a
// cell is refused.
Point ClampSelection(Point start, Point finger, DIRECTION direction, const std::function<bool(Point)>& isOpen) {
    const Point step = ConvertDirectionToIndexVector(direction);
    Point end = start;
    for (int left = StepsAlong(step, finger - start); left > 0 && isOpen(end + step); --left) end = end + step;
    return end;
}

std::vector<Point> CellsBetween(Point start, Point end, DIRECTION direction) {
    const Point step = ConvertDirectionToIndexVector(direction);
    const int steps = StepsAlong(step, end - start);
    // From (0, 0) to (3, 2) by SE takes 3 steps and lands on (3, 3), so the result is empty.
    if (start + step * steps != end) return {};
    std::vector<Point> cells;
    for (int i = 0; i <= steps; ++i) cells.push_back(start + step * i);
    return cells;
}
