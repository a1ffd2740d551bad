// What the play screens of the pop, classic and smart modes are put together with.
#pragma once

#include "play/board/play_layout.h"
#include "play/hud/hud_view.h"
#include "play/session/word_search_game.h"
#include "play/words/keyword_board_view.h"

// The HUD's buttons, bound to the game.
HudActions HudActionsFor(WordSearchGame& game);

// Once the game has its boards and its HUD: the coin jar, the video handler and the notice.
void CompleteWordSearchScreen(WordSearchGame& game);
