#pragma once

#include "engine/scene/collider.h"

namespace engine {
class PointerPress;
}

// Something the pointer can press: it answers for the colliders on its object and below. A disabled one still blocks
// what lies behind it.
class TouchItem final : public Component {
public:
    // Gives the object a collider of that size and an item.
    static TouchItem& AddTo(SceneObject& object, Vec2 size);

    bool IsPressed() const { return isPressed; }

    // Pressed on it.
    Event<> down;
    // No longer pressed: released, left by the pointer, taken over by a scroll area, or deactivated.
    Event<> up;
    // The press that began on it ended, wherever.
    Event<> released;
    // Pressed and released on it.
    Event<> clicked;

private:
    friend class engine::PointerPress;

    void OnDeactivated() override { LetGo(); }
    void Press();
    void LetGo();

    bool isPressed = false;
};
