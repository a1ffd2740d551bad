#pragma once

// How the pro mode's words are shared out over rows of tiles. Lengths are in letters, and neighbours lie one apart.

#include <cstddef>
#include <span>
#include <vector>

namespace ProMode {

inline constexpr int MAX_SPACE = 18, MIN_SPACE = 9;

// How many letters a row holds. Few words get shorter rows, and so larger tiles; the longest word always fits.
int RowSpace(std::span<const int> lengths);

struct WordRow {
    // Indices of the lengths, from left to right.
    std::vector<size_t> words;
    int width = 0;
};

// Each row takes, in order, all remaining words that still fit. One that fits no row gets its own.
std::vector<WordRow> FillRows(std::span<const int> lengths, int space);

}  // namespace ProMode
