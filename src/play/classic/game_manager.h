/*
 * Adapts the shared word search controller to one mode, through its constructor options and two
 * overrides, and declares the screen's handler.
 */
#pragma once

#include "play/session/play_screen_handler.h"
#include "play/session/word_search_game.h"

// The controller of the classic mode.
class GameManager final : public WordSearchGame {
public:
    GameManager() : WordSearchGame({.clearPopup = "ClearPopup"}) {}

private:
    std::string StageName() const override;
    bool RewardsEveryThirdLevel() const override { return true; }
};

class PlaySceneHandler final : public PlayScreenHandler {};
