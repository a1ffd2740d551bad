#pragma once

#include "engine/draw/animator.h"

namespace style {

// The game's name in letter tiles, about 9.3 x 4.2. It stands complete until it is played.
struct Logo {
    SceneObject& root;
    // On `root`. Its state "play" drops the tiles in one by one, after which a ripple passes now and then.
    Animator& animator;
    // The Christmas hat on the first tile, inactive.
    SceneObject& hat;
};
Logo AddLogo(SceneObject& parent, Place at = {});

}  // namespace style
