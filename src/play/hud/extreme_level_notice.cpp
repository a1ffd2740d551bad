/*
 * Slides a notice in and out with two tweens under fixed ids; Init, show and hide each kill both
 * first, and root and fromY must be set before Init.
 */
#include "play/hud/extreme_level_notice.h"

namespace {

constexpr char kShowId[] = "ExtremeLevelOverlayShow";
constexpr char kHideId[] = "ExtremeLevelOverlayHide";
constexpr float kSlideSeconds = 0.3f;

}  // namespace

void ExtremeLevelNotice::Init() {
    KillSlides();
    isOpen = false;
    root->SetLocalY(fromY);
    root->SetActive(false);
}

void ExtremeLevelNotice::ShowAnimation() {
    // Ends a hide still under way, which would otherwise switch the root off under the new show,
    // and starts again from fromY.
    Init();
    isOpen = true;
    root->SetActive(true);
    root->LocalMoveYTo(toY, kSlideSeconds).Id(kShowId);
}

void ExtremeLevelNotice::StopAnimation() {
    KillSlides();
    isOpen = false;
    root->LocalMoveYTo(fromY, kSlideSeconds).Id(kHideId).OnComplete([this] { root->SetActive(false); });
}

void ExtremeLevelNotice::KillSlides() {
    Tweens::Kill(kHideId);
    Tweens::Kill(kShowId);
}
