/*
 * Assembles the screen: the handler's object carries the game, and each part is handed to the game
 * as it is made. The order matters, since later steps use earlier handles.
 */
#include "play/classic/play_scene_view.h"

#include "data/menus/data_adapter.h"
#include "play/board/board_view.h"
#include "play/classic/game_manager.h"
#include "play/classic/in_game_ui_view.h"
#include "play/classic/keyword_board.h"
#include "play/classic/letter_board.h"
#include "play/classic/tutorial_manager.h"
#include "play/session/word_search_view.h"
#include "play/tutorial/tutorial_view.h"
#include "ui/director/scene_member.h"

void BuildClassicPlayScene() {
    auto& handler = AddScreen<PlaySceneHandler>(DataAdapter::Data().GetPlaySceneName());
    SceneObject& screen = handler.Object();
    auto& game = screen.Add<GameManager>();
    handler.gameManager = game;

    game.uiManager = AddClassicHud(screen, HudActionsFor(game));
    game.keywordBoard = AddKeywordBoard<KeywordBoard>(screen.AddChild("keywords"));
    // Takes the board through the game's handle, so it must follow the assignment above.
    HangKeywordBoard(*game.keywordBoard, kClassicLayout);
    game.letterBoard = AddBoard<LetterBoard>(screen, kClassicLayout);
    game.tutorialManager = AddTutorialLayer<TutorialManager>(screen);
    // Comes last, when the game holds all the parts assigned here.
    CompleteWordSearchScreen(game);
}
