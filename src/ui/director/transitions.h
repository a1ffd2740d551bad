#pragma once

#include "engine/scene/scene_object.h"

// What is played while one screen gives way to another.
class Transition {
public:
    virtual ~Transition() = default;

    virtual std::string Name() const = 0;
    // After the new screen was entered, and before the old one is left.
    virtual Routine CoTransitionIn(float duration) = 0;
    virtual Routine CoTransitionOut(float duration) = 0;

    // Each half, with the lock and the screen's messages around it.
    Routine TranslateOut(float duration, Handle<SceneObject> nextScene);
    Routine TranslateIn(float duration, Param param);

    bool needLock = true;
};

class FadeTransition final : public Transition {
public:
    std::string Name() const override { return "Fade"; }
    Routine CoTransitionIn(float duration) override;
    Routine CoTransitionOut(float duration) override;
};

class DelayTransition final : public Transition {
public:
    std::string Name() const override { return "Delay"; }
    Routine CoTransitionIn(float duration) override { return CoTransitionOut(duration); }
    Routine CoTransitionOut(float duration) override;
};

// A spot closes over the old screen and opens on the new one. The name chooses its shape.
class SpotlightTransition : public Transition {
public:
    std::string Name() const override { return "Spotlight"; }
    Routine CoTransitionIn(float duration) override;
    Routine CoTransitionOut(float duration) override;
};

class StarSpotlightTransition final : public SpotlightTransition {
public:
    std::string Name() const override { return "StarSpotlight"; }
};

class HexagonSpotlightTransition final : public SpotlightTransition {
public:
    std::string Name() const override { return "HexagonSpotlight"; }
};

class CustomTransition final : public SpotlightTransition {
public:
    std::string Name() const override { return "Custom"; }
};

// Starts an interstitial and does not wait for it: the screens change underneath.
class InterstitialTransition final : public Transition {
public:
    void SetCond(std::string zone, bool isEntering);

    std::string Name() const override { return "Interstitial"; }
    Routine CoTransitionIn(float duration) override;
    Routine CoTransitionOut(float duration) override;

private:
    std::string sceneName;
    bool isEnter = false;
};
