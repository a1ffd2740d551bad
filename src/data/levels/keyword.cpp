/*
 * Derives the letters and board cells of a placed word; spaces take no cell, so "ICE TEA" covers
 * six.
 */
#include "data/levels/keyword.h"

namespace Data {

std::string Keyword::Letters() const {
    std::string letters = text;
    std::erase(letters, ' ');
    return letters;
}

std::vector<Point> Keyword::Cells() const {
    std::vector<Point> cells(Letters().size());
    for (int i = 0; i < std::ssize(cells); ++i) cells[i] = location.CellOf(i);
    return cells;
}

}  // namespace Data
