#pragma once

#include <string>
#include <vector>

#include "data/game_enums.h"

namespace Data {

// Where a word starts and which way it runs.
struct Location {
    Point Start() const { return {posX, posY}; }
    Point CellOf(int letterIdx) const {
        return Start() + GameUtility::ConvertDirectionToIndexVector(direction) * letterIdx;
    }
    bool operator==(const Location&) const = default;

    int posX = 0;
    int posY = 0;
    GameUtility::DIRECTION direction = GameUtility::DIRECTION::S;
};

// A word placed on a board.
struct Keyword {
    // The text without its spaces, as it lies on the board.
    std::string Letters() const;
    std::vector<Point> Cells() const;
    bool operator==(const Keyword&) const = default;

    std::string text;
    Location location;
};

// A letter of a found word that uncovers a letter of a hidden word. Never stored.
struct HiddenLetter {
    int letterIdx = 0;
    int hiddenKeywordIdx = 0;
    int hiddenLetterIdx = 0;
};

}  // namespace Data
