/*
 * Binds the HUD's buttons to a WordSearchGame and gives its screen the remaining parts, which need
 * the boards and the HUD to exist first.
 */
#include "play/session/word_search_view.h"

#include "play/words/hidden_word_gauge.h"
#include "ui/video/reward_video_handler.h"

// The actions hold the game by reference, so the game has to outlive the HUD that calls them.
HudActions HudActionsFor(WordSearchGame& game) {
    return {.onPause = [&game] { game.OnClickPuase(); },
            .onStore = [&game] { game.OnClickStore(); },
            .onBook = [&game] { game.OnClickHiddenWordsBook(); },
            .onHint = [&game] { game.OnClickHint(); },
            .onPinwheel = [&game] { game.OnClickPinwheel(); },
            .isGaugeFull = HiddenWordGauge::IsGaugeFull};
}

void CompleteWordSearchScreen(WordSearchGame& game) {
    SceneObject& screen = game.Object();
    game.keywordBoard->coinJar = AddCoinJar(*game.uiManager->coinJarRoot);
    game.rewardVideo = screen.Add<RewardVideoHandler>(screen.Name());
    game.extremeLevelNotice = AddExtremeLevelNotice(screen, [&game] { game.OnClickExtremeLevelNoticePlay(); });
}
