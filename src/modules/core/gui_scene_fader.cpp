/*
 * Covers the window with a black veil whose alpha a routine moves over time. CoFade starts from
 * the veil's present colour, so a fade goes on from where the last one left it.
 */
#include "modules/core/gui_scene_fader.h"

#include "engine/scene/camera.h"
#include "engine/tasks/waits.h"
#include "engine/time/clock.h"

void GUISceneFader::Init() {
    SceneObject& layer = Object().AddChild("fade");
    layer.AddChild("cam").Add<Camera>().depth = kDepth;
    veil = layer.Add<Veil>();
    SetFadeColor(Color::Black().WithAlpha(0.3f));
}

void GUISceneFader::FadeOut(float sec, float alpha) { StartRoutine(CoFade(sec, alpha)); }

Routine GUISceneFader::CoFade(float sec, float alpha) {
    const Color from = FadeColor();
    const Color to = Color::Black().WithAlpha(alpha);
    // If sec is 0 or less the loop is skipped, which avoids the division and sets the target at
    // once.
    for (float elapsed = Time::Delta(); elapsed < sec; elapsed += Time::Delta()) {
        SetFadeColor(Mix(from, to, elapsed / sec));
        co_await NextFrame{};
    }
    SetFadeColor(to);
}

void GUISceneFader::SetFadeColor(Color color) {
    veil->SetColor(color);
    veil->SetActive(color.a > 0);
}
