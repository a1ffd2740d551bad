/*
 * Gives tests a stage with a pop board on it, and shortcuts to load a square level, fetch a tile
 * and make a selection by a simulated drag.
 */
#pragma once

#include <gmock/gmock.h>

#include "play/board/board_view.h"
#include "play/board/drag_tracker.h"
#include "play/pop/letter_board.h"
#include "support/frames.h"

// A pop board whose tiles spell the alphabet, row by row.
class BoardFixture : public testing::Test {
protected:
    BoardFixture() { RegisterBoardTemplates(); }

    void Load(int size) {
        Data::Level level;
        level.size = size;
        // The alphabet starts again after Z: on a board of size 6, tile 26, at (2, 4), is another
        // A.
        for (int i = 0; i < size * size; ++i) level.board += static_cast<char>('A' + i % 26);
        board.ResetBoard();
        board.Load(level);
    }

    Letter& Tile(int x, int y) const { return *board.At({x, y}); }

    Selection Select(Point from, Point to) const {
        // Uses a tracker of its own, so subscribers to another tracker hear nothing of this drag.
        DragTracker drag(board);
        drag.Press(*board.At(from));
        drag.Drag(*board.At(to));
        return *drag.Release();
    }

    SceneObject& screen = test::Stage();
    SquareBoard& board = AddBoard<PopMode::LetterBoard>(screen, kPopLayout);
};
