#pragma once

#include "data/levels/level_data.h"

// A daily mission comes without content. What it is given on the device is kept in its record.
namespace DailyMissions {

// Gives the level its category: drawn once, and for good. A level file without categories leaves it without one.
void CheckAndGenerateCategory(Data::Level& level);
// Whether the level can be played: it keeps a sound board, or its category has words to make one from.
bool CanBePlayed(const Data::Level& level);
// Whether the day has a mission to play, as far as can be told before its category is drawn.
bool HasMissionsToPlay(int month, int day);
// Then gives it its board, a new one unless a sound one is stored. False, and nothing stored, for a level that
// cannot be played.
bool CheckAndGenerateBoardAndKeyword(Data::Level& level, GameUtility::DIFFICULTY difficulty);

// The coins for a first clear.
int RewardOf(GameUtility::DIFFICULTY difficulty);
// The same, told from a board's number of words.
int RewardForKeywordCount(int keywordCount);

}  // namespace DailyMissions
