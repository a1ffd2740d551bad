/*
 * Runs a game while its screen is shown, subscribing its events before the level starts and
 * pausing the music meanwhile.
 */
#include "play/session/play_screen_handler.h"

#include "data/game_utility.h"

void PlayScreenHandler::OnEnterScene(const Param& param) {
    GameUtility::StopBGM();
    gameManager->RegisterEvent();
    gameManager->OnEnterScreen(param);
}

void PlayScreenHandler::OnLeaveScene() {
    GameUtility::PlayBGM();
    gameManager->UnRegisterEvent();
    gameManager->EndGame();
}
