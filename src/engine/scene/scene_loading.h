#pragma once

// The frame loop's side of EngineScenes.
namespace engine {

// Whatever the start-up hooks have created so far becomes part of it.
void LoadFirstScene();
void LoadRequestedScenes();

}  // namespace engine
