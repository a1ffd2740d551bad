/*
 * Times how long an input is held, in unscaled time, so that slowing the game does not lengthen
 * the hold.
 */
#include "devtools/cheatpad/gesture_detectors.h"

#include "engine/time/clock.h"

namespace VantorModule::CheatPad {

void BaseGestureDetector::OnFrame() {
    if (!HasGestureInput()) {
        gestureAccepted = false;
        gestureElapsed = 0;
        return;
    }
    gestureElapsed += Time::UnscaledDelta();
    // With the default half second and frames of 0.2, the third frame raises the event, at 0.6.
    if (gestureElapsed > gestureSecond && !std::exchange(gestureAccepted, true)) onGestureAccepted.Raise();
}

}  // namespace VantorModule::CheatPad
