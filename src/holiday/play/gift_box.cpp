/*
 * Shows the prize as a closed box on the bar and opens it in one timed sequence. InitGiftBox puts
 * back all that the opening changes, so it has to run before the animation can be played again.
 */
#include "holiday/play/gift_box.h"

#include "ui/motion/tween_ext.h"

namespace HolidayMode {
namespace {

constexpr Color kGlowColor{1, 0.764f, 0, 1};
constexpr float kShakeSeconds = 0.7f;
// Counted from the start of the sequence. The shake takes 0.7 seconds, the glow 0.25 and the wait
// 0.2, which makes 1.15, so the swap of boxes from 0.9 to 1.2 overlaps the end of the glow.
constexpr float kOpensAt = 0.9f, kOpenSeconds = 0.3f;

}  // namespace

void GiftBox::InitGiftBox() {
    opening.Renew();
    SetLocalPosition(restingPlace);
    SetLocalScale(restingScale);
    closeGiftBox->SetLocalPosition({});
    closeGiftBox->SetLocalScale(1);
    closeGiftBox->SetColor(Color::White());
    for (const auto& hidden : {openGiftBox, backGlow}) {
        hidden->SetLocalScale({0, 0, 1});
        hidden->SetColor(Color::White().WithAlpha(0));
    }
    flareEffect->SetActive(false);
}

void GiftBox::PlayOpenGiftBoxAnimation() {
    Sequence(opening)
        .Append(SceneObjectTweenExt::TweenShake(*closeGiftBox, kShakeSeconds, 0.2f))
        .Join(LocalMoveTo(openingPlace, kShakeSeconds).SetEase(Ease::OutCubic))
        .Join(ScaleTo(openingScale, kShakeSeconds).SetEase(Ease::OutCubic))
        .Append(backGlow->ScaleTo(3, 0.25f).SetEase(Ease::OutBack))
        .Join(backGlow->ColorTo(kGlowColor, 0.25f))
        .Wait(0.2f)
        .Insert(kOpensAt, closeGiftBox->FadeTo(0, kOpenSeconds))
        .Insert(kOpensAt, closeGiftBox->ScaleTo(0, kOpenSeconds))
        .Insert(kOpensAt, openGiftBox->FadeTo(1, kOpenSeconds))
        .Insert(kOpensAt, openGiftBox->ScaleTo(1, kOpenSeconds).SetEase(Ease::OutBack))
        .Append(backGlow->ScaleTo(0, 0.25f))
        .Join(backGlow->ColorTo(kGlowColor.WithAlpha(0), 0.25f))
        .Call([this] { flareEffect->SetActive(true); });
}

}  // namespace HolidayMode
