#pragma once

#include "devtools/editor/level_editor_scene_handler.h"

// The editor's settings, on tabs over the screen; hidden at first. The board takes no input while they are shown.
SceneObject& AddEditorInspector(LevelEditorSceneHandler& editor);
