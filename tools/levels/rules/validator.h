#pragma once

#include "levels/reading/content.h"
#include "levels/reading/lexicon.h"
#include "levels/rules/word_rules.h"

// Everything that content must be before it ships. Each problem starts with the name of what has it.
namespace levels {

// Three for each day of the longest month.
constexpr int kDailyMissionCount = 93;

// The mode is DEFAULT, BONUS_CHALLENGE, HARD_MODE or PRO_MODE.
Problems CheckLevel(const Data::Level& level, GameUtility::MODE mode, const Lexicon& lexicon);
// The packages with all their levels, the groups and the daily missions.
Problems CheckDataSet(const Data::Root& root, const Lexicon& lexicon);
// The words that the tutorials and migrations look for in the data set of that name.
Problems CheckTaughtWords(const Data::Root& root, std::string_view dataSet);
// The word lists themselves: long enough, spelt right, without repeats and forbidden words.
Problems CheckWordLists(const Content& content, const WordList::Words& spellings);

}  // namespace levels
