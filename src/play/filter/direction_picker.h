#pragma once

#include <span>
#include <vector>

#include "data/game_enums.h"

// Deals out the directions of a generated board's words, so that the board gets a set mix of easy and hard ones.
class DirectionPicker {
public:
    // NW and SW, W and N, NE and SE, E and S.
    enum class DIFFICULTY { HIGH, HMID, LMID, LOW, COUNT };
    // A daily mission's: W, E.
    enum class HM_DIFFICULTY { HIGH, LOW, COUNT };

    // Starts a board: how many words may take each difficulty, in the order above.
    static void Init(std::span<const int> difficultyCount, GameUtility::MODE mode);
    // NONE when nothing is left outside the black list, which a daily mission ignores. Uses nothing up.
    static GameUtility::DIRECTION Pick(std::span<const GameUtility::DIRECTION> blackList = {});
    // A word has taken the direction.
    static void PickComplete(GameUtility::DIRECTION direction);

private:
    static inline std::vector<DIFFICULTY> difficultyPool;
    static inline std::vector<HM_DIFFICULTY> hm_difficultyPool;
    static inline GameUtility::MODE currentMode = GameUtility::MODE::DEFAULT;
};
