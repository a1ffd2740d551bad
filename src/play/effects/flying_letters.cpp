/*
 * Flies copies of letters from the board to a target. Create takes an effect from the pool and
 * copies the tile's text and size, so the tile itself is not moved. Play then builds one timeline
 * for the flight, the fading glow and the arrival, and the effect returns to the pool when that
 * ends.
 */
#include "play/effects/flying_letters.h"

#include "modules/sound/ks_sound_helper.h"

namespace {

// The glow's scale for each unit of font size, so a letter of size 2 gets a glow of 0.6.
constexpr float kGlowPerFontSize = 0.3f;

}  // namespace

void FlyingLetter::Imitate(const Letter& letter) {
    label->SetText(letter.Text());
    label->SetFontSize(letter.FontSize());
    // An earlier flight has faded the glow out, so a reused effect needs it back.
    backGlow->SetAlpha(1);
    backGlow->SetLocalScale(kGlowPerFontSize * letter.FontSize());
}

FindHiddenLetterEffect& FindHiddenLetterEffect::Create(const Letter& letter, Data::HiddenLetter data,
                                                       SceneObject& parent) {
    auto& effect = TakeFromPool<FindHiddenLetterEffect>(&parent);
    effect.Imitate(letter);
    // Kept until the arrival, when it is passed to the callback.
    effect.hiddenLetterData = data;
    return effect;
}

Sequence FindHiddenLetterEffect::Play(Vec3 from, Vec3 to, float toSize,
                                      std::function<void(Data::HiddenLetter)> onComplete) {
    SetPosition(from);
    trailEffect->SetActive(true);
    arriveEffect->SetActive(false);
    // Starts from the size that Create copied, so Create must come first.
    const Tween shrink =
        Tweens::Between(*this, label->FontSize(), toSize, 1, [this](float size) { label->SetFontSize(size); });

    // The flight bends through a point one unit above the start and lands at 1 second. The
    // callback follows at 1.2, and the last wait leaves the sparkles time until 2 seconds.
    // Stopping the effect before 1.2 drops the callback.
    return ThenReturnToPool(Begin("FindHintAni_")
                                .Append(FollowPath({from + Vec3(-0.2f, 1, 0), to}, 1).SetEase(Ease::InCubic))
                                .Join(shrink.SetEase(fontSizeToZeroCurve))
                                .Join(backGlow->ScaleTo(toSize * kGlowPerFontSize, 1).SetEase(fontSizeToZeroCurve))
                                .Insert(0.9f, backGlow->FadeTo(0, 0.1f))
                                .Call([this] { arriveEffect->SetActive(true); })
                                .Wait(0.2f)
                                .Call([this, onComplete] {
                                    KSSoundHelper::Play(Clips::kFoundHidden);
                                    if (onComplete) onComplete(hiddenLetterData);
                                })
                                .Wait(0.8f));
}

void FindHiddenLetterEffect::Release() {
    // An effect can be called off in mid-flight, so both parts are switched off here and not at
    // the timeline's end.
    trailEffect->SetActive(false);
    arriveEffect->SetActive(false);
    FlyingLetter::Release();
}

CollectExWordLetterEffect& CollectExWordLetterEffect::Create(const Letter& letter, SceneObject& parent) {
    auto& effect = TakeFromPool<CollectExWordLetterEffect>(&parent);
    effect.Imitate(letter);
    // Undoes the hiding at the end of the previous flight.
    effect.label->SetActive(true);
    effect.SetPosition(letter.Position() - Vec3(0, 0, 1));
    return effect;
}

Sequence CollectExWordLetterEffect::Play(Vec3 first, Vec3 second, float delay, Tween bookShakeSeq,
                                         std::optional<float> endScale) {
    // The path first dips two units below the start. Inserted times count from the start of the
    // timeline, so each has to include the delay.
    const Sequence flight =
        Begin("ExWordAni_")
            .Wait(delay)
            .Append(FollowPath({Position() + Vec3(-0.2f, -2, 0), first, second}, 1).SetEase(Ease::InSine))
            .Insert(delay + 0.8f, backGlow->FadeTo(0, 0.2f));
    // Runs from 0.8 to 1 second of the flight, ending as the letter lands.
    if (endScale) flight.Insert(delay + 0.8f, ScaleTo({*endScale, *endScale, 1}, 0.2f));
    const auto arrive = [this] {
        KSSoundHelper::Play(Clips::kExtraWord);
        label->SetActive(false);
    };
    // The shake is inserted at the moment of landing: with a delay of 0.3, both come at 1.3
    // seconds. The wait keeps the effect out of the pool for another half second.
    return ThenReturnToPool(flight.Call(arrive).Wait(0.5f).Insert(delay + 1, bookShakeSeq));
}
