/*
 * Runs the tutorial's text pages: the descriptor looks a page up by number and keeps it as the
 * current one, and its hide calls then act on that page. A page opens its card upright while the
 * words slide in from one side, and closes by sending the words on to the other side as the card
 * folds. Showing a page does not hide the one before, so a caller hides that while it is still
 * current.
 */
#include "play/tutorial/widgets/tutorial_descriptor.h"

#include "platform/diagnostics/debugger.h"
#include "ui/motion/tween_ext.h"

namespace {

// The text waits this far to the side.
constexpr float kAside = 12;
constexpr float kTextZ = -0.2f;

}  // namespace

Sequence TutorialDescription::Show() {
    // Sets the pose that the tweens start from: a flat card and words at -12, though the last hide
    // left them at +12.
    HideImmediately();
    SetActive(true);
    return Sequence(*this)
        .Append(bgRoot->ScaleYTo(1, duration).SetEase(Ease::OutBack))
        .Join(SceneObjectTweenExt::TweenFadeIn(*bgRoot, duration, Ease::OutQuad))
        .Insert(0.6f * duration, descRoot->LocalMoveXTo(0, 0.4f * duration));
}

Sequence TutorialDescription::Hide(float waitTime) {
    // With no wait and a duration of 0.3, the words move until 0.12 s and the card starts to fold
    // at 0.084 s, just before they stop.
    const float closing = waitTime + 0.28f * duration;
    return Sequence(*this)
        .Insert(waitTime, descRoot->LocalMoveXTo(kAside, 0.4f * duration))
        .Insert(closing, bgRoot->ScaleYTo(0, duration))
        .Insert(closing, SceneObjectTweenExt::TweenFadeOut(*bgRoot, duration, Ease::OutQuad))
        .Call([this] { SetActive(false); });
}

void TutorialDescription::ShowImmediately() { Show().Complete(); }

void TutorialDescription::HideImmediately() {
    SetActive(false);
    bgRoot->SetLocalScale({1, 0, 1});
    descRoot->SetLocalPosition({-kAside, 0, kTextZ});
}

void TutorialDescriptor::Init() {
    SetActive(true);
    for (const auto& [number, page] : descriptions) page->SetActive(false);
}

TutorialDescription* TutorialDescriptor::Page(int page) const {
    const auto found = descriptions.find(page);
    if (!Debugger::Assert(found != descriptions.end(), "No tutorial page " + std::to_string(page))) return nullptr;
    return found->second.Get();
}

Sequence TutorialDescriptor::Show(int page) {
    // An unknown number leaves this null, and later hide calls then assert and do nothing.
    currentDescription = Page(page);
    return currentDescription ? currentDescription->Show() : Sequence();
}

Sequence TutorialDescriptor::Hide(float waitTime) {
    return HasCurrent() ? currentDescription->Hide(waitTime) : Sequence();
}

void TutorialDescriptor::ShowImmediately(int page) {
    currentDescription = Page(page);
    if (currentDescription) currentDescription->ShowImmediately();
}

void TutorialDescriptor::HideImmediately() {
    if (HasCurrent()) currentDescription->HideImmediately();
}

bool TutorialDescriptor::HasCurrent() const {
    return Debugger::Assert(static_cast<bool>(currentDescription), "CurrentDescription is null");
}
