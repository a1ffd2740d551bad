/*
 * Implements the parts of Point that clamp, measure, compare and print.
 */
#include "modules/kit/point.h"

#include <fmt/format.h>

#include <cmath>

namespace {

int Clamped(int value, int min, int max) { return value > max ? max : std::max(value, min); }
int Compare(int a, int b) { return (a > b) - (a < b); }

}  // namespace

Point::Point(int x, int y, int min, int max) : x(Clamped(x, min, max)), y(Clamped(y, min, max)) {}

void Point::SetFromOffset(Point from, Point offset, int min, int max) {
    *this = {from.x - offset.x, from.y - offset.y, min, max};
}

float Point::DistanceTo(Point other) const {
    // Subtracting as doubles keeps coordinates far apart from overflowing an int.
    return static_cast<float>(std::hypot(static_cast<double>(x) - other.x, static_cast<double>(y) - other.y));
}

Point::CardinalDirection Point::DirectionTo(Point other) const {
    using enum CardinalDirection;
    constexpr CardinalDirection kCompass[3][3] = {{NW, N, NE}, {W, None, E}, {SW, S, SE}};
    // Compare gives -1, 0 or 1, so adding 1 picks the row and the column: (2, 1) seen from (1, 3)
    // is row 0, column 2, which is NE.
    return kCompass[Compare(y, other.y) + 1][Compare(x, other.x) + 1];
}

std::string Point::ToString() const { return fmt::format("[{0},{1}]", x, y); }
