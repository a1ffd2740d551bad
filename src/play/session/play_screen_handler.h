#pragma once

#include "play/session/board_game.h"
#include "ui/director/handlers.h"

// Base of every play screen's handler: runs its game for as long as the screen is shown, without music.
class PlayScreenHandler : public ScreenHandler {
public:
    void OnEnterScene(const Param& param) override;
    void OnLeaveScene() override;

    Handle<BoardGame> gameManager;
};
