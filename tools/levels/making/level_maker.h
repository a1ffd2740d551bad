#pragma once

#include "levels/making/word_choice.h"
#include "levels/reading/lexicon.h"

// Both are seeded by the level's key and by nothing else, and throw ContentError when there is no such level.
namespace levels {

Data::Level MakeLevel(const Recipe& recipe, const Lexicon& lexicon);
// Gives a level that was laid out by hand its board.
Data::Level FinishLayout(Data::Level level, const std::string& key, const Lexicon& lexicon);

}  // namespace levels
