#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "data/levels/level_data.h"
#include "levels/reading/lexicon.h"

// Reads a board the way a player does. The maker and the validator both look through these eyes.
// The board must be square, and its words and areas must lie on it.
namespace levels {

// A tile is known by its index in the stored board, wherever a rolling area has moved it.
using Tiles = std::vector<int>;

// The keywords, then the hidden words.
std::vector<Data::Keyword> AllWords(const Data::Level& level);

bool ShareCells(const Data::AreaInfo& a, const Data::AreaInfo& b);
// The tile in each cell, after each area has made so many quarter turns clockwise.
Tiles Arrange(const Data::Level& level, std::span<const int> turns);
// The first arrangement that shows every word at its location; the stored one is tried first.
std::optional<Tiles> Solve(const Data::Level& level);

Tiles TilesOf(const Data::Keyword& word, const Data::Level& level, const Tiles& arrangement);
bool IsSpelt(const Data::Keyword& word, const Data::Level& level, const Tiles& arrangement);
// How many words run through each tile.
std::vector<int> CountWordsByTile(const Data::Level& level, const Tiles& solution);

// A straight line of tiles that spells something.
struct Run {
    std::string text;
    Tiles tiles;
};

// Both look in all eight directions, however the areas are turned.
// Forbidden words, except inside one of the level's own.
std::vector<Run> FindForbidden(const Data::Level& level, const Tiles& solution, const Lexicon& lexicon);
// The level's words, spelt with other tiles than their own.
std::vector<Run> FindDoubles(const Data::Level& level, const Tiles& solution);

// The dictionaries that hold the extra words on the board, sorted.
std::vector<std::string> VocaKeysOf(const Data::Level& level, const Lexicon& lexicon);

}  // namespace levels
