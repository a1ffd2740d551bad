#pragma once

// The classic mode's screen, "GlyphwoodPlayScene". It is entered with a PlaySceneParam.
void BuildClassicPlayScene();
