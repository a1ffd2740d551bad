#pragma once

#include <functional>
#include <vector>

#include "data/game_enums.h"

// The geometry of a selection, apart from any tile.

using GameUtility::DIRECTION;

// The nearest of the eight directions; slopes from 1/2 to 2 count as diagonal.
DIRECTION DirectionOf(Point start, Point end);

// Where a drag from `start` towards `finger` really ends: on the line of the direction, as far as the finger has gone
// along its longer axis, and before the first cell that `isOpen` refuses (off the board, or thrown away).
Point ClampSelection(Point start, Point finger, DIRECTION direction, const std::function<bool(Point)>& isOpen);

// From start to end inclusive; empty when the end does not lie that way.
std::vector<Point> CellsBetween(Point start, Point end, DIRECTION direction);
