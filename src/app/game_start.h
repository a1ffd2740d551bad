#pragma once

#include <memory>
#include <string>

#include "engine/loop/engine.h"

// The game, started in its engine: its start-up hooks have run and its first scene is there.
struct GameStart {
    // Empty when the game cannot start.
    std::unique_ptr<Engine> engine;
    // Why not, in one line for the player.
    std::string failure;
};

GameStart StartGame(EngineOptions options);
