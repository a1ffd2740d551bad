/*
 * Assembles the play screen: the handler, the game controller it refers to, and the HUD, boards
 * and tutorial layer that the controller works with. The HUD and both boards are placed from one
 * layout, so a change to it moves them together.
 */
#include "play/pop/play_scene_view.h"

#include "play/board/board_view.h"
#include "play/pop/game_manager.h"
#include "play/pop/in_game_ui_view.h"
#include "play/pop/keyword_board.h"
#include "play/pop/letter_board.h"
#include "play/pop/tutorial_manager.h"
#include "play/session/word_search_view.h"
#include "play/tutorial/tutorial_view.h"
#include "ui/director/scene_member.h"

void BuildPopModePlayScene() {
    auto& handler = AddScreen<PopModePlaySceneHandler>("PopModePlayScene");
    SceneObject& screen = handler.Object();
    auto& game = screen.Add<PopMode::GameManager>();
    handler.gameManager = game;

    game.uiManager = PopMode::AddHud(screen, HudActionsFor(game));
    game.keywordBoard = AddKeywordBoard<PopMode::KeywordBoard>(screen.AddChild("keywords"));
    HangKeywordBoard(*game.keywordBoard, kPopLayout);
    game.letterBoard = AddBoard<PopMode::LetterBoard>(screen, kPopLayout);
    game.tutorialManager = AddTutorialLayer<PopMode::TutorialManager>(screen);
    // Last, so that the controller it gets already holds the parts set above.
    CompleteWordSearchScreen(game);
}
