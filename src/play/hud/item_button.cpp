/*
 * Shows and animates one item button. Two flags, locked and video, together with the wallet's
 * count decide which mark is visible, and each setter of a flag ends in Refresh so that the
 * picture follows. The alert and the proposal run in the shared animations scope, which lets
 * CallOff drop both at once. The icon's glow runs outside that scope and has to be stopped by its
 * own id.
 */
#include "play/hud/item_button.h"

#include "data/wallet/wallet.h"
#include "modules/sound/ks_sound_helper.h"
#include "ui/motion/tween_ext.h"

namespace {

constexpr char kAlertId[] = "AlertLack";
constexpr char kProposalId[] = "HintCore";
constexpr char kGlowId[] = "ScaleHintBtn_";
constexpr Color kScaleHintGreen{0.207f, 1, 0.101f, 1};
constexpr float kLockedGrey = 0.6274f;

}  // namespace

void ItemButton::Init() {
    CallOff();
    slide->SetIn();
    touchBox->SetEnabled(true);
    Refresh();
}

void ItemButton::Refresh() {
    const int count = itemId.empty() ? 0 : Wallet::GetItemCount(itemId);
    // The lock wins over the video mark, and both win over count and price. With 3 items the count
    // shows; with 0, or with an empty itemId, the price does.
    const bool showsCost = !isLocked && !offersVideo;
    lock->SetActive(isLocked);
    rewardVideoMark->SetActive(!isLocked && offersVideo);
    countRoot->SetActive(showsCost && count > 0);
    priceRoot->SetActive(showsCost && count <= 0);
    countLabel->SetText(std::to_string(count));
}

void ItemButton::SetLocked(bool locked) {
    isLocked = locked;
    core->SetInteractable(!isLocked);
    icon->SetColor(isLocked ? Color{kLockedGrey, kLockedGrey, kLockedGrey} : Color::White());
    Refresh();
}

void ItemButton::SetRewardVideoMark(bool isActive) {
    offersVideo = isActive;
    Refresh();
}

void ItemButton::AlertLackCoin(Action onComplete) {
    KSSoundHelper::Play(Clips::kWrongAnswer);
    // A shake still running is brought to its end first, so the new one does not start from a
    // displaced shaker.
    Tweens::Complete(kAlertId);
    Sequence(animations)
        .Id(kAlertId)
        .Append(SceneObjectTweenExt::TweenShake(*shaker, 0.7f, 0.1f))
        .OnComplete(std::move(onComplete));
}

void ItemButton::AnimateDisable() {
    touchBox->SetEnabled(false);
    slide->SlideOut();
}

void ItemButton::Propose(Action onComplete) {
    Tweens::Complete(kProposalId);
    const Sequence sequence = Sequence(animations).Id(kProposalId).OnComplete(std::move(onComplete));
    // Both ways end at rest: the jump lands on the local origin, and the pulse's five steps of
    // 0.15 s finish at scale 1.
    if (proposal == Proposal::Jump)
        sequence.Append(core->LocalJumpTo({}, 0.7f, 2, 1).SetEase(Ease::Linear));
    else
        for (const float scale : {1.2f, 0.9f, 1.1f, 0.97f, 1.f}) sequence.Append(core->ScaleTo(scale, 0.15f));
}

void ItemButton::AnimateEnableScaleHint() {
    icon->ColorTo(kScaleHintGreen, 0.7f).Loops(Tween::kForever, LoopType::Yoyo).Id(TweenId(kGlowId, *this));
}

void ItemButton::StopEnableScaleHintAnimation() {
    // The endless yoyo stops at whatever green it has reached, so the icon is faded back to white
    // from there.
    Tweens::Kill(TweenId(kGlowId, *this));
    icon->ColorTo(Color::White(), 0.1f);
}

void ItemButton::CallOff() {
    // Renewing stops the tweens midway, so the offsets and the scale they leave behind are put
    // back by hand.
    animations.Renew();
    shaker->SetLocalPosition({});
    core->SetLocalPosition({});
    core->SetLocalScale(1);
}

Rect ItemButton::Bounds() const { return touchBox->WorldBounds(); }
