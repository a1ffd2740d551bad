#pragma once

#include "play/board/square_board.h"

namespace ProMode {

// Its pinwheel throws only half a row's worth of letters.
class LetterBoard final : public SquareBoard {
    int TilesPerPinwheel() const override { return Size() / 2; }
};

}  // namespace ProMode
