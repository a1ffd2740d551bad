/*
 * Forwards each operation on a Tween handle to the Animation behind it, and does nothing once that
 * is gone or no longer alive. Changes go through IfAlive, many by way of Set, which assigns a
 * single field. Both hand back a new Tween on the same weak pointer, so a chain of calls goes on
 * even on an inert handle. The queries lock the pointer themselves.
 */
#include "engine/tween/tween.h"

#include "engine/tasks/waits.h"
#include "engine/tween/animation.h"

using engine::Animation;

namespace {

// Holds the animation for the length of the change, which may well end it.
template <class Change>
Tween IfAlive(const std::weak_ptr<Animation>& handle, Change change) {
    if (const auto animation = handle.lock(); animation && animation->IsAlive()) change(*animation);
    return Tween(handle);
}

// Field is deduced from the member pointer alone; std::type_identity_t keeps the value out of the
// deduction, so that it converts to the field's type.
template <class Field>
Tween Set(const std::weak_ptr<Animation>& handle, Field Animation::*field, std::type_identity_t<Field> value) {
    return IfAlive(handle, [&](Animation& animation) { animation.*field = std::move(value); });
}

// The handle comes by value, so the coroutine has its own copy after the Tween is gone. Each check
// locks it anew, so waiting does not keep the animation in memory. IsComplete is asked too,
// because a tween set to KeepAlive completes without dying.
Task<> UntilFinished(std::weak_ptr<Animation> handle) {
    co_await Until([&handle] {
        const auto animation = handle.lock();
        return !animation || !animation->IsAlive() || animation->IsComplete();
    });
}

}  // namespace

Tween Tween::SetEase(Ease ease, float amplitude, float period) const {
    return IfAlive(animation, [&](Animation& it) {
        it.ease = ease;
        it.amplitude = amplitude;
        it.period = period;
        // Drops a curve set earlier, so that the later of the two SetEase calls counts.
        it.curve = nullptr;
    });
}

// A count of -5 becomes kForever, 0 becomes 1, and 3 stays 3.
Tween Tween::Loops(int count, LoopType type) const {
    Set(animation, &Animation::loopType, type);
    return Set(animation, &Animation::loops, count < 0 ? kForever : std::max(count, 1));
}

Tween Tween::SetEase(EaseCurve curve) const { return Set(animation, &Animation::curve, std::move(curve)); }
Tween Tween::After(float delay) const { return Set(animation, &Animation::delay, std::max(delay, 0.f)); }
Tween Tween::From() const { return IfAlive(animation, std::mem_fn(&Animation::PlayFromEnd)); }
Tween Tween::Relative() const { return IfAlive(animation, std::mem_fn(&Animation::MakeRelative)); }
Tween Tween::Id(std::string id) const { return Set(animation, &Animation::id, std::move(id)); }
Tween Tween::IgnoreTimeScale() const { return Set(animation, &Animation::ignoresTimeScale, true); }
Tween Tween::KeepAlive() const { return Set(animation, &Animation::isKeptAlive, true); }

Tween Tween::OnStart(Action action) const { return Set(animation, &Animation::onStart, std::move(action)); }
Tween Tween::OnUpdate(Action action) const { return Set(animation, &Animation::onUpdate, std::move(action)); }
Tween Tween::OnLoopEnd(Action action) const { return Set(animation, &Animation::onLoopEnd, std::move(action)); }
Tween Tween::OnComplete(Action action) const { return Set(animation, &Animation::onComplete, std::move(action)); }
Tween Tween::OnKill(Action action) const { return Set(animation, &Animation::onKill, std::move(action)); }

void Tween::Play() const { Set(animation, &Animation::isPaused, false); }
void Tween::Pause() const { Set(animation, &Animation::isPaused, true); }
void Tween::Restart() const { IfAlive(animation, std::mem_fn(&Animation::Restart)); }
void Tween::Kill() const { IfAlive(animation, std::mem_fn(&Animation::Kill)); }

void Tween::Complete(Callbacks inner) const {
    IfAlive(animation, [inner](Animation& it) { it.Complete(inner); });
}

bool Tween::IsAlive() const {
    const auto it = animation.lock();
    return it && it->IsAlive();
}

// IsAlive must come first, since the second lock is dereferenced without a test.
bool Tween::IsPlaying() const { return IsAlive() && animation.lock()->IsPlaying(); }
float Tween::Duration() const { return IsAlive() ? animation.lock()->Duration() : 0; }
Task<> Tween::Finished() const { return UntilFinished(animation); }
