/*
 * Sets up the common keyword board for this mode: where it rests, where it goes when out, that it
 * collects hidden words, and which events frame its stars.
 */
#pragma once

#include "play/words/keyword_board_base.h"

namespace PopMode {

// The words to find, above the letter board.
class KeywordBoard final : public KeywordBoardBase {
public:
    static constexpr float OUT_POSITION_Y = 15;
    // Static, so listeners can subscribe without holding a board.
    static inline Event<> OnCheckSuccess, OnCompleteCheckAnimate;

    KeywordBoard()
        : KeywordBoardBase({.localPositionY = 5.9f,
                            .outPositionY = OUT_POSITION_Y,
                            .collectsHiddenWords = true,
                            .starsBegan = OnCheckSuccess,
                            .starsEnded = OnCompleteCheckAnimate}) {}
};

}  // namespace PopMode
