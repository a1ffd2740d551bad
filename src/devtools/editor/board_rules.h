#pragma once

#include <optional>

#include "data/levels/level_data.h"

// The editor's checks of a level, apart from any tile.
namespace LevelEditor {

// Why the level cannot be put on a board, if it cannot.
std::optional<std::string> FindLayoutFault(const Data::Level& level, bool mustBeSquare);

// A column, a row or a diagonal.
struct LineInfo {
    std::string text;
    std::vector<Point> cells;
    GameUtility::DIRECTION direction;
};
std::vector<LineInfo> GetAllColumRowDiagonalLineInfos(const Data::Level& level);

struct NegativeWordFind {
    std::string word;
    LineInfo line;
};
// The first of the words that can be read along a line, either way. It may lie within one of the level's own words.
std::optional<NegativeWordFind> FindNegativeWord(const Data::Level& level,
                                                 const std::vector<std::string>& negativeWords);

// In upper case: the editor's own list, or without that the game's.
std::vector<std::string> LoadNegativeWords();

}  // namespace LevelEditor
