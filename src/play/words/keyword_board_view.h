#pragma once

#include "play/board/play_layout.h"
#include "play/words/keyword_board_base.h"

inline const Vec2 kKeywordCardSize{10.4f, PlayLayout::kKeywordCardHeight};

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

// Anchors the board's parent so that the card rests at the window's top or bottom, where the layout has it.
void HangKeywordBoard(KeywordBoardBase& board, const PlayLayout& layout);

// About 1.3 units high. It belongs to the HUD, in the word book's place; the board's `coinJar` points at it.
CoinJar& AddCoinJar(SceneObject& parent, Place at = {});

// For lists that are laid out otherwise.
WordLabel& AddWordLabel(SceneObject& parent);
// A flash that plays when it is activated. Scale it to (1.5 x letters, 2).
SceneObject& AddOpenEffect(SceneObject& parent);
