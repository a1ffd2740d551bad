#pragma once

#include "engine/scene/scene_object.h"

// Makes its object wobble like a pudding whenever it is activated.
class PuddingAnimation final : public Component {
public:
    // Starts the wobble anew, giving the object the component if it has none.
    static void Do(SceneObject& target);

    Vec2 targetScale{1.02f, 0.97f};
    float duration = 1.2f;
    bool playOnce = false;
    float yDelay = 0.1f;
    Ease ease = Ease::InOutCubic;

private:
    void OnCreated() override { originalScale = LocalScale(); }
    void OnActivated() override { Wobble(); }
    void OnDeactivated() override { Rest(); }
    void Wobble();
    void Rest();

    Vec3 originalScale{1};
};
