/*
 * Moves a popup's content between its rest position and a place outside the view, and reports the
 * end through a callback or a routine. Showing and closing share one sequence, and starting either
 * kills what the other left running. The rest position is taken once, at creation, and each show
 * returns to it.
 */
#include "ui/motion/popup_animation.h"

#include "engine/base/random.h"
#include "engine/tasks/waits.h"
#include "platform/diagnostics/debugger.h"
#include "platform/tasks/task_manager.h"

namespace {

constexpr float kAmplitude = 0.8f;
// Of the view's diagonal.
constexpr float kNearRest = 0.1f;

// In the order of DIRECTION, from UP.
const Vec2 kDirections[] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};

Routine CoPlay(Handle<PopupAnimation> animation, void (PopupAnimation::*animate)(Action)) {
    const Promise<bool> done;
    (*animation.*animate)([done] { done.Resolve(true); });
    // The second condition lets the waiting caller go on if the popup is destroyed meanwhile.
    co_await Until([&] { return done.IsSettled() || !animation; });
}

}  // namespace

Routine PopupAnimation::CoShowAnimation() { return CoPlay(this, &PopupAnimation::AnimateShow); }
Routine PopupAnimation::CoHideAnimation() { return CoPlay(this, &PopupAnimation::AnimateClose); }

void PopupAnimation::OnCreated() {
    if (!target) target = Object().Find("panel");
    if (!bg) bg = Object().Find("dim");
    if (Debugger::Assert(bool(target), "PopupAnimation has no target on " + ObjectName()))
        originalPos = target->LocalPosition();
}

void PopupAnimation::AnimateShow(Action onComplete) {
    BeginSlide(true);
    // A close may have left the content outside, and the tween below runs from its start to
    // wherever the content is now.
    if (target) target->SetLocalPosition(originalPos);
    if (target && showDirection != DIRECTION::NONE) {
        // Content that travels down has to start above, so the place it would leave for is
        // mirrored.
        const Vec3 start = Beyond(showDirection) * Vec3(-1, -1, 1);
        slide.Append(target->LocalMoveTo(start, showDuration).From().SetEase(showEase, kAmplitude, AdjustedShowTime()));
    }
    slide.OnKill([this, onComplete] { FinishShow(onComplete); });
}

void PopupAnimation::AnimateClose(Action onComplete) {
    BeginSlide(false);
    if (target && closeDirection != DIRECTION::NONE) {
        const Vec3 end = Beyond(closeDirection);
        slide.Append(target->LocalMoveTo(end, closeDuration).SetEase(closeEase, kAmplitude, AdjustedCloseTime()));
    }
    slide.OnKill(std::move(onComplete));
}

void PopupAnimation::BeginSlide(bool showsBackdrop) {
    slide.Kill();
    if (bg) bg->SetActive(showsBackdrop);
    slide = Sequence(*this);
}

void PopupAnimation::FinishShow(Action onComplete) {
    if (!onComplete) return;
    const float offRest = target ? glm::distance(target->LocalPosition(), originalPos) : 0;
    // A show that was cut short can end far from rest. In a view of 6 by 8 the diagonal is 10, so
    // beyond 1 unit the callback comes two frames later.
    if (offRest <= kNearRest * glm::length(ScreenSize())) return onComplete();
    Debugger::Log("FIXME : PopupAnimation Wait 2 frame");
    TaskManager::DoNextFrame(std::move(onComplete), 2);
}

Vec2 PopupAnimation::ScreenSize() const { return cam ? cam->ViewSize() : Camera::kDesignSize; }

Vec3 PopupAnimation::Beyond(DIRECTION direction) const {
    const Vec2 view = ScreenSize();
    // The direction is drawn anew at each call.
    if (direction == DIRECTION::RANDOM) return Vec3(kDirections[Random::Range(0, 4)] * view, originalPos.z);
    // Sideways it goes as far as upwards, unless the window is wider than that.
    const Vec2 reach(std::max(view.x, view.y), view.y);
    // UP has the value 1 but comes first in the table. NONE would give -1, so callers must rule it
    // out. In a view of 6 by 10 the content goes 10 sideways, in one of 16 by 9 it goes 16.
    return Vec3(kDirections[static_cast<int>(direction) - 1] * reach, originalPos.z);
}
