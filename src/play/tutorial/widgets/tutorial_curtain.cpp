/*
 * Fades a dark veil in and out and opens holes in it, taken in order from the mask list by a
 * cursor that AddMask advances and ReuseMasks rewinds.
 */
#include "play/tutorial/widgets/tutorial_curtain.h"

#include "platform/diagnostics/debugger.h"

namespace {

constexpr float kDarkness = 0.78f;
constexpr float kFadeTime = 0.5f;

}  // namespace

void TutorialCurtain::Init() {
    SetAlpha(0);
    HideAllMask();
    ReuseMasks();
    SetActive(true);
}

Sequence TutorialCurtain::Show() {
    SetAlpha(0);
    SetActive(true);
    return Sequence(*this).Append(renderer->FadeTo(kDarkness, kFadeTime));
}

void TutorialCurtain::ShowImmediately() {
    SetActive(true);
    SetAlpha(kDarkness);
}

Sequence TutorialCurtain::Hide() {
    // Only rewinds the cursor: open holes stay visible through the fade, and the callback at its
    // end closes them.
    ReuseMasks();
    return Sequence(*this).Append(renderer->FadeTo(0, kFadeTime)).Call([this] {
        SetActive(false);
        HideAllMask();
    });
}

void TutorialCurtain::AddMask(Rect bound, Vec2 position, float degreeZ) {
    if (!Debugger::Assert(usedMasks < masks.size(), "The tutorial's curtain has no hole left")) return;
    Hole& hole = *masks[usedMasks++];
    SceneObject& pivot = *hole.Parent();
    // The pivot takes the place and the turn, and the hole sits inside it at the bound's centre,
    // so an off-centre bound swings round the position.
    pivot.SetPosition(position);
    pivot.SetLocalZ(0);
    pivot.SetRotation(degreeZ);
    hole.size = bound.Size();
    hole.SetLocalPosition(bound.Center());
    hole.SetActive(true);
}

void TutorialCurtain::HideAllMask() {
    for (const auto& mask : masks) mask->SetActive(false);
}
