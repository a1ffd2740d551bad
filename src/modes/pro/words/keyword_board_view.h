#pragma once

#include "modes/pro/words/keyword_board.h"

namespace ProMode {

// On a card between the letter board and the item buttons.
KeywordBoard& AddKeywordBoard(SceneObject& screen, CoinCounter& coinCounter);

}  // namespace ProMode
