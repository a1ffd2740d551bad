// The menu screens, for the game's list of views.
#pragma once

void BuildMainScene();
void BuildPackageScene();
void BuildLevelScene();

// Each registers the pooled objects of one of those screens.
void RegisterLogoTemplate();
void RegisterPackageTemplates();
void RegisterLevelTemplate();
