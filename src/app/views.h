// The lists of everything that the game shows.
#pragma once

// Builds every screen, popup and overlay into the current engine scene, hidden.
void BuildViews();
// Start-up hook: tells the engine how to make each pooled object.
void RegisterTemplates();
