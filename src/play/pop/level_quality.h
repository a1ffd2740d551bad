#pragma once

#include "data/levels/level_data.h"

// Times a level, to rate for the level designers how well it played.
class LevelQuality {
public:
    void Advance(float seconds);
    void NoteFind();
    float Score(const Data::Level& level, int foundCount, bool isWin) const;

private:
    float playTime = 0;
    float findKeywordTime = 0;
    float worstFindKeywordTime = 0;
};
