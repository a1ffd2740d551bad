#pragma once

#include "ui/kits/canvas/selectable.h"
#include "ui/kits/canvas/shadow.h"

// Lets the shadows on and under the target graphic of its object's Selectable sink while the pointer presses on it.
class SelectableEffectShadow final : public Component {
public:
    void ResetDistance();

private:
    struct Lowered {
        Handle<Shadow> shadow;
        Vec2 baseDistance;
        // Each is one routine at most.
        bool isSinking = false, isRising = false;
    };

    void OnCreated() override;
    void OnActivated() override;
    void Follow(Event<>& event, bool& flag, bool value);
    Routine CoMove(size_t index, bool sinks);
    bool IsHeldDown() const { return pressed && hovered; }

    Handle<Selectable> selectable;
    std::vector<Lowered> shadows;
    bool hovered = false, pressed = false;
};
