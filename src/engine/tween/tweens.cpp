// The animations that play by themselves, and the ways to make and to find them.
#include <algorithm>

#include "engine/base/steps.h"
#include "engine/time/clock.h"
#include "engine/tween/every_tween.h"
#include "engine/tween/value_animation.h"

using engine::Animation;

namespace {

using Animations = std::vector<std::shared_ptr<Animation>>;

// These shared pointers keep launched animations in memory; a Tween holds only a weak one. The
// function-local static makes the list at its first use.
Animations& Launched() {
    static Animations launched;
    return launched;
}

bool StandsAlone(const std::shared_ptr<Animation>& animation) { return animation->IsAlive() && !animation->IsNested(); }

// A snapshot: callbacks launch more.
template <class Predicate>
Animations Matching(Predicate matches) {
    Animations found;
    for (const auto& animation : Launched())
        if (StandsAlone(animation) && matches(*animation)) found.push_back(animation);
    return found;
}

Animations WithId(std::string_view id) {
    // Without the test for an empty id, asking for "" would find the tweens that have an empty id.
    return Matching([id](const Animation& animation) { return !id.empty() && animation.id == id; });
}

Animations OwnedBy(Owner owner) {
    return Matching([&owner](const Animation& animation) { return animation.owner.Is(owner); });
}

// The list passed in holds its own shared pointers, so an animation stays in memory for the loop
// even when a callback changes the launched list.
void KillAll(const Animations& animations) {
    for (const auto& animation : animations) animation->Kill();
}

void CompleteAll(const Animations& animations, Callbacks inner) {
    for (const auto& animation : animations) animation->Complete(inner);
}

bool AnyIsPlaying(const Animations& animations) { return std::ranges::any_of(animations, &Animation::IsPlaying); }

template <class T>
Tween LaunchValue(Owner owner, std::function<T()> get, std::function<void(T)> set, T end, float duration) {
    return engine::Launch(
        std::make_shared<engine::ValueAnimation<T>>(owner, std::move(get), std::move(set), end, duration));
}

}  // namespace

namespace engine {

// Adding may move the list's storage, so code that runs callbacks must not be iterating over
// Launched() itself.
Tween Launch(std::shared_ptr<Animation> animation) { return Tween(Launched().emplace_back(std::move(animation))); }

// Advances first, then ends what has died, then prunes the list. Kill may still run callbacks that
// launch tweens, so pruning has to come last to keep those.
void StepTweens() {
    // A copy, so that callbacks can launch while it is walked. What they launch is not in it and
    // first moves in the next step. StandsAlone is asked at each one's turn, because an earlier
    // callback may have killed it or nested it in a sequence.
    const Animations snapshot = Launched();
    for (const auto& animation : snapshot)
        if (StandsAlone(animation))
            animation->Advance(animation->ignoresTimeScale ? Time::UnscaledDelta() : Time::Delta());

    // A sequence that lost its owner still has to end its parts, whose owners may live.
    for (const auto& animation : snapshot)
        if (!animation->IsNested() && !animation->IsAlive()) animation->Kill();

    // The dead are let go only once the list is whole again: what their callbacks hold may use tweens as it goes.
    const Animations all = std::exchange(Launched(), {});
    // Nested tweens leave the list here along with the dead; their sequence has them from then on.
    // The rest keep their order.
    std::ranges::copy_if(all, std::back_inserter(Launched()), StandsAlone);
}

// The list is already empty when the old animations are destroyed at the end of the function, so
// whatever their destruction sets off meets a valid list.
void KillAllTweens() {
    // Without callbacks: the scene that they would act on is going away.
    const Animations all = std::exchange(Launched(), {});
}

}  // namespace engine

namespace Tweens {

// Since the parameters here are concrete std::function types, a caller's lambda converts to them,
// and LaunchValue can deduce T from the result.
Tween To(Owner owner, std::function<float()> get, std::function<void(float)> set, float end, float duration) {
    return LaunchValue(owner, std::move(get), std::move(set), end, duration);
}

Tween To(Owner owner, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end, float duration) {
    return LaunchValue(owner, std::move(get), std::move(set), end, duration);
}

Tween To(Owner owner, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end, float duration) {
    return LaunchValue(owner, std::move(get), std::move(set), end, duration);
}

Tween To(Owner owner, std::function<Color()> get, std::function<void(Color)> set, Color end, float duration) {
    return LaunchValue(owner, std::move(get), std::move(set), end, duration);
}

Tween Between(Owner owner, float start, float end, float duration, std::function<void(float)> set) {
    const auto get = [start] { return start; };
    // T is spelled out because it cannot be deduced from a lambda, only from a std::function.
    return LaunchValue<float>(owner, get, std::move(set), end, duration);
}

void Kill(std::string_view id) { KillAll(WithId(id)); }
void Complete(std::string_view id, Callbacks inner) { CompleteAll(WithId(id), inner); }
bool IsPlaying(std::string_view id) { return AnyIsPlaying(WithId(id)); }
// Works on a snapshot, so a tween that a completion callback launches is not completed as well; a
// chain that relaunches itself cannot keep this going.
void CompleteEverything() {
    CompleteAll(Matching([](const Animation&) { return true; }), Callbacks::Skip);
}
void KillOwnedBy(Owner owner) { KillAll(OwnedBy(owner)); }
void CompleteOwnedBy(Owner owner, Callbacks inner) { CompleteAll(OwnedBy(owner), inner); }
bool IsAnimating(Owner owner) { return AnyIsPlaying(OwnedBy(owner)); }

}  // namespace Tweens
