#pragma once

class Engine;

// Gives the engine the game's start-up hooks and engine scenes. Engine::Start then runs them.
void PrepareGame(Engine& engine);
