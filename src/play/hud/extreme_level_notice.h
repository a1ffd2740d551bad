#pragma once

#include "play/hud/sliding_notice.h"

// Offers the first extreme level, on a play screen.
class ExtremeLevelNotice final : public SlidingNotice {
public:
    ExtremeLevelNotice() : SlidingNotice("ExtremeLevelOverlayShow", "ExtremeLevelOverlayHide") {}
};

ExtremeLevelNotice& AddExtremeLevelNotice(SceneObject& screen, Action onPlay);
