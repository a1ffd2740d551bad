#pragma once

class Engine;

// Gives the engine the game's start-up hooks and engine scenes, and the style kit's lists their scrollbars.
// Engine::Start then runs the hooks.
void PrepareGame(Engine& engine);
