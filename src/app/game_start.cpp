/*
 * Builds the engine, prepares the game and starts it; a standard exception from any of these steps
 * comes back as the failure text, with no engine.
 */
#include "app/game_start.h"

#include "app/start_up.h"

GameStart StartGame(EngineOptions options) try {
    auto engine = std::make_unique<Engine>(std::move(options));
    PrepareGame(*engine);
    engine->Start();
    return {.engine = std::move(engine)};
} catch (const std::exception& failure) {
    return {.failure = failure.what()};
}
