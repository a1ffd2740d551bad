#pragma once

namespace Tweens {

// Jumps every tween there is to its end: for a change of engine scene.
void CompleteEverything();

}  // namespace Tweens
