/*
 * Pops a button in by fading and scaling it up from nothing, and reverses that to put it away,
 * switching the object off only when the hide sequence reaches its end.
 */
#include "play/tutorial/widgets/tutorial_button.h"

namespace {

constexpr float kDuration = 0.3f;

}  // namespace

Sequence TutorialButton::Show(std::string text, Vec2 localPosition) {
    SetLocalPosition(Vec3(localPosition, LocalPosition().z));
    label->SetText(std::move(text));
    SetAlpha(0);
    SetLocalScale(0);
    SetActive(true);
    return Sequence(*this).Append(OpacityTo(1, kDuration)).Join(ScaleTo(1, kDuration).SetEase(Ease::OutBounce));
}

Sequence TutorialButton::Hide() {
    return Sequence(*this).Append(OpacityTo(0, kDuration)).Join(ScaleTo(0, kDuration)).Call([this] {
        SetActive(false);
    });
}
