/*
 * Slides a notice's root between fromY and toY, and keeps it inactive while it is out of view.
 */
#include "play/hud/sliding_notice.h"

namespace {

constexpr float kSlideSeconds = 0.3f;

}  // namespace

void SlidingNotice::Init() {
    KillSlides();
    isOpen = false;
    root->SetLocalY(fromY);
    root->SetActive(false);
}

void SlidingNotice::ShowAnimation() {
    // Starts from the top even if the notice was leaving. Killing that slide also keeps its
    // completion from hiding the root just shown.
    Init();
    isOpen = true;
    root->SetActive(true);
    root->LocalMoveYTo(toY, kSlideSeconds).Id(showId);
}

void SlidingNotice::StopAnimation() {
    KillSlides();
    // Reads as closed from the start of the slide, not from its end.
    isOpen = false;
    root->LocalMoveYTo(fromY, kSlideSeconds).Id(hideId).OnComplete([this] { root->SetActive(false); });
}

void SlidingNotice::KillSlides() {
    Tweens::Kill(hideId);
    Tweens::Kill(showId);
}
