/*
 * Plays a hand that taps a spot, or drags from one spot to another with a line growing behind it.
 * Both demonstrations begin in PlaceHand, which kills whatever ran before, and both are kept in
 * currentSeq, which tells whether one is running. Hide kills them too but keeps its own fade
 * apart, so that a new demonstration can cancel it before its callback switches the pointer off.
 */
#include "play/tutorial/widgets/tutorial_pointer.h"

#include "data/visual_config.h"

namespace {

constexpr float kAppearTime = 0.15f, kVanishTime = 0.5f, kHideTime = 0.3f;

Color LineColor() { return VisualConfig::Instance().MarkingColor(0); }

}  // namespace

void TutorialPointer::Init() {
    currentSeq.Complete();
    Stop();
    SetActive(false);
}

void TutorialPointer::Stop() {
    // The fields are emptied along with the kill, so neither keeps a handle to a dead sequence.
    std::exchange(currentSeq, {}).Kill();
    std::exchange(fading, {}).Kill();
}

void TutorialPointer::PlaceHand(Vec2 position, float scale) {
    Stop();
    SetActive(true);
    hand->SetColor(Color::White().WithAlpha(0));
    hand->SetLocalScale(scale);
    hand->SetPosition(Vec3(position, hand->Position().z));
}

void TutorialPointer::ShowTouch(Vec2 position, float touchDuration) {
    PlaceHand(position, 1);
    // The fade-out waits for all 30 swings: a touchDuration of 0.5 pulses the hand for 15 s. The
    // even number brings it back to the scale it started with.
    currentSeq = Sequence(*this)
                     .Append(hand->FadeTo(1, kAppearTime))
                     .Join(hand->ScaleTo(1.25f, touchDuration).Loops(30, LoopType::Yoyo))
                     .Append(hand->FadeTo(0, kVanishTime));
}

void TutorialPointer::ShowDrag(Vec2 fromPosition, Vec2 toPosition, float touchDuration, float dragDuration,
                               GameUtility::DIRECTION direction) {
    PlaceHand(fromPosition, 1.5f);
    const float z = hand->Position().z;
    const float thickness = markingLine->Dimensions().x;
    markingLine->SetColor(LineColor().WithAlpha(0));
    markingLine->SetDimensions({thickness, MIN_DISTANCE});
    mkLineParent->SetPosition(Vec3(fromPosition, z + 0.1f));
    mkLineParent->SetLocalRotation(GameUtility::ConvertDirectionToAngleValue(direction));

    const float distance = glm::distance(fromPosition, toPosition);
    // In sprite units: a distance of 2 gives 2 * 80 + 90 - 2 = 248, and no distance keeps the
    // resting 90.
    const float length = distance > 0 ? distance * CAM_SIZE + MIN_DISTANCE - 2 : MIN_DISTANCE;
    const Vec2 fullSize = Vec2(thickness, length) / kSpriteUnitsPerWorldUnit;
    currentSeq = Sequence(*this)
                     .Append(hand->FadeTo(1, kAppearTime))
                     .Join(hand->ScaleTo(1, touchDuration))
                     .Append(hand->MoveTo(Vec3(toPosition, z), dragDuration).SetEase(Ease::Linear))
                     .Join(markingLine->ColorTo(LineColor(), 0.1f))
                     .Join(markingLine->SizeTo(fullSize, dragDuration).SetEase(Ease::Linear))
                     .Append(hand->FadeTo(0, kVanishTime))
                     .Join(markingLine->FadeTo(0, 0.1f))
                     .Wait(1.5f)
                     .Loops(Tween::kForever);
}

Sequence TutorialPointer::Hide() {
    Stop();
    fading = Sequence(*this).Append(hand->FadeTo(0, kHideTime)).Join(markingLine->FadeTo(0, kHideTime)).Call([this] {
        SetActive(false);
    });
    return fading;
}
