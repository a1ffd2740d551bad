/*
 * Slides a message through a band and hides both again. Reset defines the resting state, from
 * which each showing starts and to which it returns.
 */
#include "play/effects/warning_duplicate_ex_word.h"

#include "ui/motion/tween_ext.h"

namespace {

constexpr float kOffScreenX = 12;
constexpr char kShowId[] = "WarningDuplAni_";

}  // namespace

void WarningDuplicateExWord::AnimateShow() {
    // A second call during a showing starts it over.
    StopAnimateShow();
    SetActive(true);
    // The message is in at 0.5 seconds, leaves at 3, and the band closes from 3.14 to 3.64.
    Sequence(*this)
        .Id(TweenId(kShowId, *this))
        .Append(background->ScaleYTo(1, 0.5f))
        .Join(background->FadeTo(1, 0.5f))
        .Insert(0.3f, message->LocalMoveXTo(0, 0.2f))
        .Wait(2.5f)
        .Append(message->LocalMoveXTo(kOffScreenX, 0.2f))
        .Insert(3.14f, background->ScaleYTo(0, 0.5f))
        .Insert(3.14f, background->FadeTo(0, 0.5f))
        .OnComplete([this] { Reset(); });
}

void WarningDuplicateExWord::StopAnimateShow() {
    // Killing by id reaches this banner's own timeline.
    Tweens::Kill(TweenId(kShowId, *this));
    Reset();
}

void WarningDuplicateExWord::Reset() {
    SetActive(false);
    message->SetLocalX(-kOffScreenX);
    background->SetLocalScale({1, 0, 1});
    background->SetAlpha(0);
}
