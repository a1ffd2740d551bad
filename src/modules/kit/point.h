#pragma once

#include <compare>
#include <functional>
#include <string>

// A cell of a grid. On the letter board y grows downward.
struct Point {
    enum class CardinalDirection { None = -1, N, NE, E, SE, S, SW, W, NW };

    static const Point Empty;

    constexpr Point() = default;
    constexpr Point(int x, int y) : x(x), y(y) {}
    // Each coordinate is clamped.
    Point(int x, int y, int min, int max);

    void Set(Point other) { *this = other; }
    void Set(int newX, int newY) { *this = {newX, newY}; }
    void SetFromOffset(Point from, Point offset) { *this = from - offset; }
    void SetFromOffset(Point from, Point offset, int min, int max);

    float DistanceTo(Point other) const;
    // Diagonal neighbours do not count.
    bool Adjacent(Point other) const { return DistanceTo(other) == 1; }
    // Where this point lies as seen from the other.
    CardinalDirection DirectionTo(Point other) const;

    int GetHashCode() const { return x ^ y; }
    std::string ToString() const;

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator*(int factor) const { return {x * factor, y * factor}; }
    auto operator<=>(const Point&) const = default;

    int x = 0;
    int y = 0;
};

inline constexpr Point Point::Empty{};

template <>
struct std::hash<Point> {
    size_t operator()(Point point) const { return static_cast<size_t>(point.GetHashCode()); }
};
