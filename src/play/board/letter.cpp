/*
 * Runs a pooled tile from Create to Release, with its hints, size changes, throw and coin in
 * between. Init has to undo whatever an earlier use left behind, and Release has to end the tweens
 * before the tile goes back. Hint and loop tweens carry ids made from the tile, so each can be
 * ended without touching the others.
 */
#include "play/board/letter.h"

#include "data/economy/earnings.h"
#include "engine/base/random.h"
#include "engine/tasks/waits.h"
#include "engine/time/clock.h"
#include "modules/pool/pooled.h"
#include "modules/sound/ks_sound_helper.h"
#include "play/board/hint_effect.h"
#include "ui/coins/coin_reward.h"
#include "ui/coins/flying_coin_effect.h"
#include "ui/motion/tween_ext.h"

namespace {

constexpr float kColliderShare = 0.8f;
constexpr char kHintId[] = "HintAni_";
constexpr char kScaleLoopId[] = "ScaleLoop_";

Point CellAt(int index, int boardSize) {
    // Index 7 on a board 5 wide is column 2, row 1. A board size of 0 means a single row, and also
    // avoids dividing by zero.
    return boardSize == 0 ? Point(index, 0) : Point(index % boardSize, index / boardSize);
}

}  // namespace

Letter& Letter::Create(char c, int idx, int boardSize, SceneObject& parent) {
    Letter& letter = TakeFromPool<Letter>(&parent);
    letter.Init(c, idx, boardSize);
    return letter;
}

void Letter::Init(char c, int idx, int boardSize) {
    SetIndex(idx, boardSize);
    SetLocalScale(1);
    SetLocalRotation(0);
    label->SetLocalScale(1);
    label->SetText({c});
    collider->SetEnabled(true);
    isThrew = isAnimateHint = false;
    animateHintCount = 0;
    // Used only by a throw: up to 3 sideways either way, and 8 upwards.
    velocity = {Random::Range(-1.f, 1.f) * 3, 8, 0};
}

void Letter::SetIndex(int idx, int boardSize) {
    index = idx;
    cell = CellAt(idx, boardSize);
}

void Letter::Release() {
    // Must precede giving up the effect, since ending the hint still uses it.
    StopHintAnimation(true);
    KillTweens();
    label->KillTweens();
    // The handle is cleared so that the tile's next use takes an effect of its own from the pool.
    if (const auto effect = std::exchange(hintEffect, {})) KSPool::Abandon(*effect);
    KSRecycler::Release();
}

void Letter::SetColliderSize(float pitch) {
    size = pitch;
    collider->size = Vec2(pitch * kColliderShare);
}

void Letter::AnimateHint() {
    // Ends a running hint so that two sequences never scale the label at once. It is forced, so
    // the count of earlier hints stays and the new one adds to it.
    StopHintAnimation(true);
    KSSoundHelper::Play(Clips::kUseHint);
    isAnimateHint = true;
    ++animateHintCount;
    if (!hintEffect) hintEffect = TakeFromPool<HintEffect>(&Object());
    hintEffect->SetLocalScale({size, size, 1});

    Sequence(*this)
        .Id(TweenId(kHintId, *this))
        .Call([this] { hintEffect->Play(); })
        .Join(label->ScaleTo(1.5f, 0.2f))
        .Wait(0.05f)
        .Append(label->ScaleTo(1, 1.1f))
        .Loops(3);
}

// After two hints the count is 2: the first unforced stop lowers it to 1 and leaves the animation
// alone, the second reaches 0 and ends it. A forced stop ends it at any count and does not change
// the count. The flag outlasts the sequence's three rounds, until a stop clears it.
void Letter::StopHintAnimation(bool isForceStop) {
    if (!isForceStop && animateHintCount > 0) --animateHintCount;
    if (!isAnimateHint || (animateHintCount > 0 && !isForceStop)) return;
    Tweens::Complete(TweenId(kHintId, *this));
    if (hintEffect) hintEffect->Stop();
    isAnimateHint = false;
}

Sequence Letter::AnimateScaleUpDown() {
    return Sequence(*this).Append(label->ScaleTo(2, 0.2f)).Append(label->ScaleTo(1, 0.2f));
}

void Letter::ToScale(float to, float duration) { label->ScaleTo(to, duration); }

void Letter::ToScaleImmediately(float to) { label->SetLocalScale({to, to, 1}); }

void Letter::ToScaleLoop(float to, float duration) {
    label->ScaleTo(to, duration).Loops(Tween::kForever, LoopType::Yoyo).Id(TweenId(kScaleLoopId, *this));
}

void Letter::StopScaleLoop() {
    // Killing the loop leaves the label at whatever size it had, so it is then eased back to 1.
    Tweens::Kill(TweenId(kScaleLoopId, *this));
    ToScale(1, 0.1f);
}

void Letter::AnimateThrow() {
    KSSoundHelper::Play(Clips::kUsePinwheel);
    isThrew = true;
    // On its way out it must not catch presses that are meant for the tiles and buttons it passes.
    collider->SetEnabled(false);
    StartRoutine(CoThrow());
}

Routine Letter::CoThrow() {
    // Columns 0 to 2 spin one way, the others the opposite way.
    const float turn = X() < 3 ? -60 : 60;
    float angle = 0;
    for (float time = 0; time < 5;) {
        const float delta = Time::Delta();
        time += delta;
        angle += 13 * delta;
        SetLocalRotation(turn * angle);
        // The factor 2 doubles the speed, so the tile starts upwards at 16 units a second. Its
        // velocity reaches zero after 8 / 30, about 0.27 seconds, and then it falls.
        SetLocalPosition(LocalPosition() + 2 * delta * velocity);
        velocity.y -= 30 * delta;
        co_await NextFrame{};
    }
}

void Letter::GetCoin(int amount, Vec3 toPos, Action onComplete) {
    // Credited before the flight starts, so an animation cut short costs the player nothing.
    CreditReward({.coins = amount, .log = EarningLog(LOG_FROM::STAGE_CLEAR, ItemId::kCoin, amount)});
    // The whole path keeps to one depth, slightly nearer than the target, so the coin passes in
    // front of it.
    const float z = toPos.z - 0.2f;
    const Vec3 from(Vec2(Position()), z);
    const Handle coin = FlyingCoinEffect::Create(0.8f, &Object());
    coin->SetPosition(from);
    const std::vector<Vec3> path{from, from + Vec3(0.5f, -2, 0), Vec3(Vec2(toPos), z)};
    Sequence(*this).Append(coin->Play(path, 1, 1.2f, std::move(onComplete), Ease::InSine));
}
