#pragma once

#include "play/board/square_board.h"
#include "play/hud/play_hud.h"
#include "play/words/word_board.h"

// How the play screen makes way for the clear popup, and comes back from it.
struct ClearCeremony {
    // The board stays, shining, behind the popup, unless it has to leave its place to a medal.
    void EnterClearAnimation(bool dismissesBoard, Action showPopup) const;
    // At the end of a package nothing slides back in.
    void LeaveClearAnimation(bool isEndOfPackage, Action then) const;

    Owner owner;
    SquareBoard& letterBoard;
    IWordBoard& wordBoard;
    PlayHud& hud;
};
