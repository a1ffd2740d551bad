#pragma once

#include <string>
#include <vector>

#include "engine/base/guard.h"
#include "engine/base/handle.h"
#include "engine/base/math.h"
#include "engine/tasks/task.h"
#include "engine/tween/ease.h"

namespace engine {
class Animation;
}

enum class LoopType { Restart, Yoyo };
enum class Callbacks { Skip, Run };

// A handle to one animation. It starts by itself with the next tween step, unless a sequence takes it first (or
// later), and dies with its owner. The handle is inert once the tween has finished or was killed, and any of its
// operations may be used from the tween's own callbacks.
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<engine::Animation> animation) : animation(std::move(animation)) {}

    // Tweens ease OutQuad by default, sequences Linear. The period is in seconds; 0 is 0.3 of the duration.
    Tween SetEase(Ease ease, float amplitude = 1.70158f, float period = 0) const;
    Tween SetEase(EaseCurve curve) const;
    // Inside a sequence, kForever counts as one pass.
    Tween Loops(int count, LoopType type = LoopType::Restart) const;
    Tween After(float delay) const;
    // Jumps to the end value now and plays from there back to the value it found.
    Tween From() const;
    // The end value is added to the start value.
    Tween Relative() const;
    Tween Id(std::string id) const;
    Tween IgnoreTimeScale() const;
    // Stays, paused, after it has completed, so that it can be restarted.
    Tween KeepAlive() const;

    // Each replaces the callback set before.
    Tween OnStart(Action action) const;
    Tween OnUpdate(Action action) const;
    Tween OnLoopEnd(Action action) const;
    Tween OnComplete(Action action) const;
    // When the tween goes away, completed or not, while its owner lives.
    Tween OnKill(Action action) const;

    void Play() const;
    void Pause() const;
    void Restart() const;
    // Jumps to the end, an endless tween to the end of a pass. Its own OnComplete always runs; `inner` decides on
    // the callbacks that lie on the way, inside a sequence.
    void Complete(Callbacks inner = Callbacks::Skip) const;
    // Stops where it stands.
    void Kill() const;

    bool IsAlive() const;
    bool IsPlaying() const;
    // With its loops, without its delay.
    float Duration() const;
    // Ends when the tween has completed or was killed.
    Task<> Finished() const;

protected:
    std::weak_ptr<engine::Animation> animation;

    friend class Sequence;
};

// Tweens and callbacks on one timeline. A nested tween belongs to the sequence: it reads its start value when its
// turn comes, is no longer found by id or owner, and is passed over once its own owner is gone. Nesting an inert
// handle adds nothing, and an empty sequence still completes.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(Owner owner);

    Sequence Append(Tween tween) const;
    // Starts together with the tween or callback appended last.
    Sequence Join(Tween tween) const;
    Sequence Insert(float time, Tween tween) const;
    Sequence Wait(float seconds) const;
    Sequence Call(Action action) const;
    Sequence CallAt(float time, Action action) const;

    // These keep a chain of calls a Sequence.
    Sequence SetEase(Ease ease) const { return Tween::SetEase(ease), *this; }
    Sequence Loops(int count, LoopType type = LoopType::Restart) const { return Tween::Loops(count, type), *this; }
    Sequence Id(std::string id) const { return Tween::Id(std::move(id)), *this; }
    Sequence KeepAlive() const { return Tween::KeepAlive(), *this; }
    Sequence OnComplete(Action action) const { return Tween::OnComplete(std::move(action)), *this; }
};

namespace Tweens {

// Tweens a value from what `get` answers when the tween starts.
Tween To(Owner owner, std::function<float()> get, std::function<void(float)> set, float end, float duration);
Tween To(Owner owner, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end, float duration);
Tween To(Owner owner, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end, float duration);
Tween To(Owner owner, std::function<Color()> get, std::function<void(Color)> set, Color end, float duration);
Tween Between(Owner owner, float start, float end, float duration, std::function<void(float)> set);

// These act on tweens that are not nested. A transform's tweens are owned by its object, a colour's by its drawable.
void Kill(std::string_view id);
void Complete(std::string_view id, Callbacks inner = Callbacks::Skip);
bool IsPlaying(std::string_view id);
void KillOwnedBy(Owner owner);
void CompleteOwnedBy(Owner owner, Callbacks inner = Callbacks::Skip);
bool IsAnimating(Owner owner);

}  // namespace Tweens

// A trembling that ends where it began.
struct Shake {
    float duration;
    Vec3 strength;
    // Swings a second.
    int vibrato = 10;
    // Degrees by which a swing may stray from straight back.
    float randomness = 90;
    bool fadesOut = true;
};

enum class PathType { Straight, CatmullRom };
