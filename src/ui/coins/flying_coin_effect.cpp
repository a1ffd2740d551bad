/*
 * Flies a pooled coin image to a target and returns it to the pool. Create takes and resets a
 * coin, Play builds the move and scale tweens, and Fly joins them with a fade-in and ends in Land,
 * which gives the coin back. isAnimate and currentFlight tell a running flight from an ended one.
 */
#include "ui/coins/flying_coin_effect.h"

#include "modules/sound/ks_sound_helper.h"
#include "ui/motion/tween_ext.h"

FlyingCoinEffect* FlyingCoinEffect::Create(float initScale, SceneObject* parent) {
    auto* coin = KSPool::GetItem<FlyingCoinEffect>("FlyingCoinEffect", parent);
    if (coin) coin->Init(initScale);
    return coin;
}

void FlyingCoinEffect::Init(float initScale) {
    Stop();
    SetLocalScale(initScale);
    coinImage->SetColor(Color::White().WithAlpha(0));
}

Sequence FlyingCoinEffect::Play(Vec3 target, float targetScale, float duration, Action onComplete) {
    return Fly(MoveTo(target, duration).SetEase(Ease::InQuad), ScaleTo(targetScale, duration).SetEase(Ease::InQuad),
               duration, std::move(onComplete));
}

Sequence FlyingCoinEffect::Play(std::vector<Vec3> path, float targetScale, float duration, Action onComplete,
                                Ease easeType) {
    return Fly(FollowPath(std::move(path), duration).SetEase(easeType),
               ScaleTo(targetScale, duration).SetEase(Ease::InSine), duration, std::move(onComplete));
}

Sequence FlyingCoinEffect::Fly(Tween move, Tween scale, float duration, Action onComplete) {
    Stop();
    isAnimate = true;
    flight = Sequence(*this).Id(TweenId("FlyingCoinAni_", *this));
    flight.Append(move).Join(scale).Join(coinImage->ColorTo(Color::White(), duration * 0.1f));
    flight.Call([this, onComplete] { Land(onComplete); });
    // A flight killed on the way still returns its coin. After Land or Stop the renewed scope
    // mutes this, so a late kill does not return it again.
    flight.OnKill(WhileAlive(currentFlight, [this] { KSPool::Abandon(Object()); }));
    return flight;
}

void FlyingCoinEffect::Land(const Action& onComplete) {
    // Cleared before the callback and the hand-back, so that a Stop they lead to returns at once.
    isAnimate = false;
    currentFlight.Renew();
    KSSoundHelper::Play(Clips::kGetCoin);
    RunGuarded([&] { CallIfSet(onComplete); });
    KSPool::Abandon(Object());
}

void FlyingCoinEffect::Stop() {
    if (!std::exchange(isAnimate, false)) return;
    currentFlight.Renew();
    flight.Complete();
}

void FlyingCoinEffect::Release() {
    KSRecycler::Release();
    Stop();
}
