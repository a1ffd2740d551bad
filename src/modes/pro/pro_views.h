#pragma once

// The pro mode, for the game's list of views. Its screens lead to one another; no other menu leads to them.

void BuildPMPackageScene();
void BuildPMLevelScene();
// Entered with a PlaySceneParam, whose mode is ignored.
void BuildProModePlayScene();
void BuildClearProModePopup();

// The pooled objects of its menus, and of its keyword board.
void RegisterProMenuTemplates();
void RegisterProWordTemplates();
