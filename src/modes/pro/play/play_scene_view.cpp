/*
 * Builds the play screen: its handler and game manager go on one object, and the HUD, letter
 * board, keyword board and tutorial layer are added to the same screen. Taps in the HUD travel
 * through callbacks into the game manager, which is given the parts it steers. The HUD has to be
 * built before the keyword board, whose coin counter is taken from the HUD's top bar.
 */
#include "data/system_config.h"
#include "data/wallet/items.h"
#include "modes/pro/play/game_manager.h"
#include "modes/pro/play/letter_board.h"
#include "modes/pro/play/tutorial_manager.h"
#include "modes/pro/pro_views.h"
#include "modes/pro/words/keyword_board_view.h"
#include "play/board/board_view.h"
#include "play/hud/hud_view.h"
#include "screens/popups/book/extra_words_popup_handler.h"
#include "style/kit.h"
#include "ui/coins/coin_counter.h"
#include "ui/director/scene_member.h"
#include "ui/video/reward_video_handler.h"

namespace ProMode {
namespace {

// The three buttons stand one pitch apart around the root's centre, at x = -3.45, 0 and 3.45.
// Their callbacks hold the game by reference, so it must outlive the buttons.
void AddItemButtons(InGameUiManager& hud, GameManager& game) {
    constexpr float kPitch = 3.45f;
    SceneObject& items = hud.itemRoot->Object();
    hud.hint = AddWideItemButton(
        items, {-kPitch, 0},
        {"hint", ItemId::kHint, SystemConfig::PMHintPrice, style::Hue::Orange, [&game] { game.OnClickHint(); }});
    hud.hint->proposal = ItemButton::Proposal::Jump;
    hud.wand = AddWideItemButton(
        items, {0, 0},
        {"wand", ItemId::kWand, SystemConfig::PMWandPrice, style::Hue::Blue, [&game] { game.OnClickWand(); }});
    hud.pinwheel = AddWideItemButton(items, {kPitch, 0},
                                     {"pinwheel", ItemId::kPinwheel, SystemConfig::PMPinwheelPrice, style::Hue::Violet,
                                      [&game] { game.OnClickPinwheel(); }});
}

InGameUiManager& AddHud(SceneObject& screen, GameManager& game) {
    const Building building;
    auto& hud = screen.AddChild("hud").Add<InGameUiManager>();
    const HudActions actions{.onPause = [&game] { game.OnClickPuase(); },
                             .onStore = [&game] { game.OnClickStore(); },
                             .onBook = [&game] { game.OnClickHiddenWordsBook(); },
                             .isGaugeFull = ExtraWordsPopupHandler::IsGaugeFull};
    BuildDescriptionHud(hud, actions, kProLayout, InGameUiManager::OUT_POSITION_Y);
    AddItemButtons(hud, game);

    SceneObject& tag =
        style::AddPill(hud.bookAndJarRoot->Object(), {0.42f, -0.44f}, {0.86f, 0.44f}, style::kPaper).Object();
    // Starts out empty. The 0.76 limit leaves 0.05 free on each side of the 0.86 wide pill.
    hud.exWordsCountLabel = style::AddLabel(tag, "", {}, style::Heading().Sized(style::kSmallestText).Fitted(0.76f));
    return hud;
}

}  // namespace
}  // namespace ProMode

void BuildProModePlayScene() {
    auto& handler = AddScreen<ProModePlaySceneHandler>("ProModePlayScene");
    SceneObject& screen = handler.Object();
    auto& game = screen.Add<ProMode::GameManager>();
    handler.gameManager = game;
    game.uiManager = ProMode::AddHud(screen, game);
    game.letterBoard = AddBoard<ProMode::LetterBoard>(screen, kProLayout);
    // Reads game.uiManager, so it must stay below the line that sets it.
    game.keywordBoard = ProMode::AddKeywordBoard(screen, *game.uiManager->topBar->coinCounter);
    game.tutorialManager = AddTutorialLayer<ProMode::TutorialManager>(screen, ProMode::TutorialManager::Pages());
    game.rewardVideo = screen.Add<RewardVideoHandler>(screen.Name());
}
