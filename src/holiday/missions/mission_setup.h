#pragma once

#include "data/levels/level_data.h"

// A daily mission comes without content. What it is given on the device is kept in its record.
namespace DailyMissions {

// Gives the level its category: drawn once, and for good.
void CheckAndGenerateCategory(Data::Level& level);
// Then gives it its board, a new one unless a sound one is stored.
void CheckAndGenerateBoardAndKeyword(Data::Level& level, GameUtility::DIFFICULTY difficulty);

// The coins for a first clear.
int RewardOf(GameUtility::DIFFICULTY difficulty);
// The same, told from a board's number of words.
int RewardForKeywordCount(int keywordCount);

}  // namespace DailyMissions
