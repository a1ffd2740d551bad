// Components that make an object breathe, or answer a press by its size.
#pragma once

#include "engine/widgets/touch_item.h"

// Swells and shrinks its object without end.
class BounceEffect final : public Component {
public:
    // From the start.
    void StartAnimation();
    void StopAnimation() { breathing.Pause(); }

    bool isAutoPlay = true;

private:
    void OnActivated() override;
    void OnDeactivated() override;

    Tween breathing;
};

// Enlarges its object while a touch item is pressed.
class ButtonScaleUp final : public Component {
public:
    // When left empty, the item of its object.
    Handle<TouchItem> uiItem;
    Vec3 onUpScale{1.1f};
    float tweenDuration = 0.1f;

private:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void Rest();
    void TweenTo(Vec3 tweenTargetScale);

    Vec3 onOrgScale{1};
    Tween scaling;
};

// Enlarges some icons while the touch item of its object is pressed.
class UIScaleUpDown final : public Component {
public:
    std::vector<Handle<SceneObject>> icon;
    Vec3 upScale{1};
    Vec3 downSacle{1.2f};

private:
    void OnFirstFrame() override;
    void ScaleIcons(Vec3 scale);
};
