/*
 * Runs a vertical move of the board's parent alongside the base animations, from their first
 * moment, leaving the board's own position to the base.
 */
#include "play/pop/letter_board.h"

#include "play/board/play_layout.h"

namespace PopMode {

Sequence LetterBoard::PlayStartAnimation() {
    return SquareBoard::PlayStartAnimation().Insert(0, Parent()->LocalMoveYTo(kPopLayout.playLift, 0.2f));
}

Sequence LetterBoard::PlayClearAnimation() {
    return SquareBoard::PlayClearAnimation().Insert(0, Parent()->LocalMoveYTo(kPopLayout.clearLift, 0.2f));
}

}  // namespace PopMode
