/*
 * Gives feedback on a found word: a compliment picture and the word itself. For both, Create takes
 * an object from the pool and dresses it, and Play runs the timeline that returns it.
 */
#include "play/effects/feedback_effects.h"

#include "engine/base/random.h"
#include "modules/sound/ks_sound_helper.h"

PraiseEffect& PraiseEffect::Create(SceneObject& parent) {
    auto& effect = TakeFromPool<PraiseEffect>(&parent);
    effect.SetLocalScale(0);
    effect.SetLocalY(4.5f);
    // The upper bound is exclusive, so the eight names give indices 0 to 7.
    effect.image->SetSprite(praiseNames[Random::Range(0, static_cast<int>(praiseNames.size()))]);
    return effect;
}

void PraiseEffect::Play() {
    // Relies on the zero scale set by Create. The sound comes after the pop at 0.2 seconds, and
    // the object goes back after 1 second.
    ThenReturnToPool(Begin("PraiseAni_")
                         .Append(ScaleTo(1, 0.2f).SetEase(Ease::OutBack))
                         .Call([] { KSSoundHelper::Play(Clips::kCompliment); })
                         .Wait(0.3f)
                         .Append(ScaleTo(0, 0.1f))
                         .Wait(0.4f));
}

MarkingSuccessFeedbackEffect& MarkingSuccessFeedbackEffect::Create(std::string keyword, Color color,
                                                                   SceneObject& parent) {
    auto& effect = TakeFromPool<MarkingSuccessFeedbackEffect>(&parent);
    effect.label->SetText(std::move(keyword));
    effect.label->SetColor(color);
    return effect;
}

void MarkingSuccessFeedbackEffect::Play() {
    ThenReturnToPool(Begin("FeedbackAni_").Append(label->FadeTo(0, 1)).Join(LocalMoveYTo(3, 1)));
}
