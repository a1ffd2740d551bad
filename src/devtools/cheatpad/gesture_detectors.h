#pragma once

#include "engine/input/input.h"
#include "engine/scene/component.h"

namespace VantorModule::CheatPad {

// Reports an input that has been held for a while, once for each hold.
class BaseGestureDetector : public Component {
public:
    float gestureSecond = 0.5f;
    Event<> onGestureAccepted;

protected:
    virtual bool HasGestureInput() const = 0;

private:
    void OnFrame() override;

    float gestureElapsed = 0;
    bool gestureAccepted = false;
};

// More fingers than the count.
class MultiTouchGestureDetector final : public BaseGestureDetector {
public:
    int gestureTouchCount = 2;

private:
    bool HasGestureInput() const override { return Input::TouchCount() > gestureTouchCount; }
};

class RightClickGestureDetector final : public BaseGestureDetector {
    bool HasGestureInput() const override { return Input::IsHeld(MouseButton::Right); }
};

}  // namespace VantorModule::CheatPad
