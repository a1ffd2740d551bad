#pragma once

#include "play/board/square_board.h"

namespace PopMode {

// It rises for the clear, and comes down again at the next start.
class LetterBoard final : public SquareBoard {
public:
    Sequence PlayStartAnimation() override;
    Sequence PlayClearAnimation() override;
};

}  // namespace PopMode
