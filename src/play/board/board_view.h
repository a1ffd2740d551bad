#pragma once

#include "play/board/play_layout.h"
#include "play/board/square_board.h"

// Start-up hook: the pool's templates for tiles and their hint rings.
void RegisterBoardTemplates();

// Gives a tile its label and collider; for the templates of tiles that derive from Letter.
void FurnishLetter(Letter& letter);

// The object for a board, within the parent that its animations scale and move.
SceneObject& AddBoardObject(SceneObject& screen, const PlayLayout& layout);
// The card, its shine and the reward pinwheel.
void FurnishBoard(SquareBoard& board);

// `AddBoard<PopMode::LetterBoard>(screen, kPopLayout)`
template <std::derived_from<SquareBoard> Board>
Board& AddBoard(SceneObject& screen, const PlayLayout& layout) {
    Board& board = AddBoardObject(screen, layout).Add<Board>();
    FurnishBoard(board);
    return board;
}
