#pragma once

// The screen "SmartModePlayScene". It is entered with a PlaySceneParam.
void BuildSmartModePlayScene();

// Start-up hook: the pool's templates "ClueLetter" and "RollingArea".
void RegisterSmartTemplates();
