#pragma once

#include "play/board/square_board.h"

// The classic mode's board: a square board as it comes.
class LetterBoard final : public SquareBoard {};
