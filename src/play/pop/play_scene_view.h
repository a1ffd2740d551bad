#pragma once

// The screen "PopModePlayScene". It is entered with a PlaySceneParam.
void BuildPopModePlayScene();
