#pragma once

#include "play/words/keyword_board_base.h"

// The words to find, below the letter board. The smart mode and the level editor use it too.
class KeywordBoard : public KeywordBoardBase {
public:
    static inline Event<> OnCheckSuccess, OnCompleteCheckAnimate;

    KeywordBoard()
        : KeywordBoardBase({.localPositionY = -5.9f,
                            .outPositionY = -13.4f,
                            .collectsHiddenWords = false,
                            .starsBegan = OnCheckSuccess,
                            .starsEnded = OnCompleteCheckAnimate}) {}
};
