/*
 * A label with paired show and hide sequences; Init leaves it inactive, so it appears only after
 * Show.
 */
#pragma once

#include "engine/draw/label.h"

// The button that ends a tutorial's phase.
class TutorialButton final : public Component {
public:
    void Init() { SetActive(false); }
    Sequence Show(std::string text, Vec2 localPosition);
    Sequence Hide();

    float Alpha() const { return Opacity(); }
    void SetAlpha(float alpha) { SetOpacity(alpha); }

    Handle<Label> label;
    Vec2 size{};
};
