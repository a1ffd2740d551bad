#pragma once

#include "engine/draw/veil.h"

// Darkens everything but its holes. It takes no input: the tutorial's gate decides what may be touched.
class TutorialCurtain final : public Component {
public:
    void Init();
    Sequence Show();
    void ShowImmediately();
    Sequence Hide();

    // Opens the next hole. The bound is in the space of a pivot that stands at `position`, turned by `degreeZ`.
    void AddMask(Rect bound, Vec2 position, float degreeZ = 0);
    // The next hole is the first again; those that are open stay so until they are moved.
    void ReuseMasks() { usedMasks = 0; }
    void HideAllMask();

    float Alpha() const { return renderer->Alpha(); }
    void SetAlpha(float alpha) { renderer->SetAlpha(alpha); }

    Handle<Veil> renderer;
    // Each under a pivot of its own.
    std::vector<Handle<Hole>> masks;

private:
    size_t usedMasks = 0;
};
