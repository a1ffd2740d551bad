#pragma once

#include "engine/draw/veil.h"
#include "platform/util/singleton.h"

// Fades the whole window to black and back, in front of every screen and of the screen lock. It takes no input.
class GUISceneFader final : public SingletonComponent<GUISceneFader> {
public:
    static constexpr float kDepth = 950;

    void Init() override;

    // Uncovers the window.
    void FadeIn(float sec) { FadeOut(sec, 0); }
    void FadeOut(float sec, float alpha);

    Color FadeColor() const { return veil->GetColor(); }

private:
    Routine CoFade(float sec, float alpha);
    void SetFadeColor(Color color);

    Handle<Veil> veil;
};
