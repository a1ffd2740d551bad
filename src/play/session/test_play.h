#pragma once

#include "data/levels/level_data.h"

// A play screen's parameter for trying out a level that is in no package. No progress is recorded, and clearing or
// leaving the level leads back to the screen that sent it.
struct TestPlayParam {
    TestPlayParam(Data::Level tried, GameUtility::MODE mode, std::string returnScreen)
        : level(std::move(tried)), mode(mode), returnScreen(std::move(returnScreen)) {
        // A level without a key stores no record.
        level.key.clear();
    }

    Data::Level level;
    GameUtility::MODE mode;
    std::string returnScreen;
};
