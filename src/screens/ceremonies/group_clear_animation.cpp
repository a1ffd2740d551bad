/*
 * Plays the celebration of a completed group as one sequence. Play resets the parts, then chains
 * the entrance, a pause of two seconds and the exit, in which the badge flies to the given place
 * and gives way to the caller's own badge animation. Both halves append to the same member
 * sequence, so their order in Play is their order on screen.
 */
#include "screens/ceremonies/group_clear_animation.h"

#include "modules/sound/ks_sound_helper.h"

namespace {

constexpr float kStep = 0.3f;
const Vec3 kStretched{0.9f, 1.1f, 1}, kSquashed{1.05f, 0.95f, 1};

}  // namespace

void GroupClearAnimation::Play(const std::string& name, Vec3 toPosition, Sequence showBadgeAnimation, Action callback) {
    KSSoundHelper::Play(Clips::kLevelClear);
    groupName->SetText(name);
    Prepare();

    // A run that is still going would pull at the same parts; it is dropped without its callback.
    ceremony.Kill();
    ceremony = Sequence(*this);
    AppendEntrance();
    ceremony.Wait(2);
    AppendExit(toPosition, showBadgeAnimation);
    ceremony.OnComplete([this, callback] {
        // Hidden before the callback, so that a callback which plays the ceremony again is not
        // hidden afterwards.
        SetActive(false);
        CallIfSet(callback);
    });
}

void GroupClearAnimation::Prepare() {
    confetti->SetActive(false);
    SetActive(true);
    curtain->SetColor(Color::Black().WithAlpha(0.6f));
    // Undoes the last flight. The depth is kept, since it holds the badge in front of the other
    // parts.
    clearBadge->SetLocalPosition({0, 2.5f, clearBadge->LocalPosition().z});
    clearBadge->SetLocalScale(kLandedScale);
    clearBadge->SetAlpha(0);
    shine->SetLocalScale(0);
    shine->SetOpacity(0);
    congrats->SetOpacity(0);
    firstDesc->SetOpacity(0);
    secondDesc->SetOpacity(0);
}

void GroupClearAnimation::AppendEntrance() {
    ceremony.Append(clearBadge->ScaleTo(kStretched, kStep)).Join(clearBadge->FadeTo(1, kStep));
    ceremony.Call([this] { confetti->SetActive(true); })
        .Join(shine->OpacityTo(1, kStep))
        .Join(shine->ScaleTo(1, kStep))
        .Join(clearBadge->ScaleTo(kSquashed, kStep))
        .Join(clearBadge->LocalMoveYTo(0, kStep));
    ceremony.Append(clearBadge->ScaleTo(1, kStep));
    ceremony.Append(clearBadge->ScaleTo(kSquashed, kStep)).Join(congrats->OpacityTo(1, kStep));
    // Counted from the start of the sequence: the four steps so far end at 1.2, so this line
    // begins just before that.
    ceremony.Insert(1.1f, firstDesc->OpacityTo(1, kStep));
    ceremony.Append(clearBadge->ScaleTo(1, kStep));
    ceremony.Insert(1.3f, secondDesc->OpacityTo(1, kStep));
}

void GroupClearAnimation::AppendExit(Vec3 toPosition, Sequence showBadgeAnimation) {
    ceremony.Append(shine->OpacityTo(0, kStep))
        .Join(congrats->OpacityTo(0, kStep))
        .Join(firstDesc->OpacityTo(0, kStep))
        .Join(secondDesc->OpacityTo(0, kStep))
        .Join(curtain->FadeTo(0, kStep));
    // The target's own depth is ignored, so the badge keeps its layer on the way.
    toPosition.z = clearBadge->Position().z;
    ceremony.Append(clearBadge->MoveTo(toPosition, 1)).Join(clearBadge->ScaleTo(kLandedScale, 1));
    // The two overlap, so the flying badge fades out while the other one appears.
    ceremony.Append(clearBadge->FadeTo(0, kStep)).Join(showBadgeAnimation);
}
