#pragma once

#include "play/words/keyword_board_base.h"

inline const Vec2 kKeywordCardSize{10.4f, 3.3f};

// The templates "Keyword", "HiddenWord", "HiddenWordLetter", "StarIcon" and "KeywordPage". Building a card does it too.
void RegisterKeywordTemplates();

// Gives the board's object its card, pager and page dots, and puts it at its resting height.
void BuildKeywordCard(KeywordBoardBase& board);

// `auto& board = AddKeywordBoard<PopMode::KeywordBoard>(root);` The board moves along its local y, so a layout that
// wants it elsewhere moves the parent.
template <class Board>
Board& AddKeywordBoard(SceneObject& parent) {
    auto& board = parent.AddChild("KeywordBoard").Add<Board>();
    BuildKeywordCard(board);
    return board;
}

// About 1.3 units high. It belongs to the HUD, in the word book's place; the board's `coinJar` points at it.
CoinJar& AddCoinJar(SceneObject& parent, Place at = {});

// For lists that are laid out otherwise.
WordLabel& AddWordLabel(SceneObject& parent);
