#pragma once

#include "engine/widgets/touch_item.h"

// Squeezes its object while a touch item is pressed, and lets it spring back.
class ButtonTween final : public Component {
public:
    bool UseOnReleaseInsteadOfOnUp() const { return useOnReleaseInsteadOfOnUp; }
    // Takes effect at the next activation.
    void InternalSetUseOnReleaseInsteadOfOnUp(bool use) { useOnReleaseInsteadOfOnUp = use; }

    // When left empty, the nearest item on or above the object.
    Handle<TouchItem> uiItem;
    Vec3 onDownScale{0.9f};
    // At 0 or less the scale switches at once.
    float tweenDuration = 1.3f;

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void Squeeze();
    void SpringTo(Vec3 tweenTargetScale);

    Vec3 onUpScale{1};
    bool useOnReleaseInsteadOfOnUp = false;
    Tween spring;
};
