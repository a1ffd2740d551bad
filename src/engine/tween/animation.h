#pragma once

#include <optional>

#include "engine/tween/tween.h"

namespace engine {

// What a Tween handle points at: a clock with a delay, passes and callbacks. Subclasses say what one pass shows.
//
// Any callback may kill, complete or restart the animation that calls it. So every movement of the clock takes a
// new run number, and stops after a callback unless it is still the current one.
class Animation {
public:
    Animation(Owner owner, Ease ease) : owner(owner), ease(ease) {}
    Animation(const Animation&) = delete;
    virtual ~Animation() = default;

    bool IsAlive() const { return !isKilled && owner.IsAlive(); }
    bool IsPlaying() const { return IsAlive() && !isPaused && !isComplete; }
    bool IsComplete() const { return isComplete; }
    bool IsNested() const { return isNested; }
    double Duration() const { return PassLength() * std::max(loops, 1); }
    double Span() const { return delay + Duration(); }

    void Advance(double seconds);
    void Complete(Callbacks inner);
    void Restart();
    void Kill();

    // For the sequence that holds it. Times count from the start of the delay.
    void Nest();
    void Seek(double time, Callbacks callbacks) { Seek(time, callbacks, callbacks); }
    // Shows the start again, silently.
    void Rewind();
    // Goes back to before the start and shows nothing; start values will be read anew.
    virtual void Forget();

    virtual void PlayFromEnd() {}
    virtual void MakeRelative() {}

    Owner owner;
    std::string id;
    Ease ease;
    float amplitude = 1.70158f;
    float period = 0;
    EaseCurve curve;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    double delay = 0;
    bool ignoresTimeScale = false;
    bool isKeptAlive = false;
    bool isPaused = false;
    Action onStart, onUpdate, onLoopEnd, onComplete, onKill;

protected:
    // Sums of frame times may fall just short of a moment that they are meant to reach.
    static constexpr double kTolerance = 1e-5;

    virtual double PassLength() const = 0;
    // The share is eased, so it may lie outside 0 to 1.
    virtual void Show(float share, Callbacks inner) = 0;
    virtual void ShowStart() = 0;
    virtual void OnKilled() {}

    int CurrentRun() const { return currentRun; }
    bool IsCurrent(int run) const { return run == currentRun && IsAlive(); }
    // By value: the callback may replace itself.
    static void Notify(Action callback, Callbacks callbacks);

private:
    void Seek(double time, Callbacks own, Callbacks inner);
    void CrossInto(int targetPass, Callbacks own, Callbacks inner);
    void ShowPass(double progress, Callbacks inner);
    std::optional<int> PassCount() const;
    void ResetClock();

    double elapsed = 0;
    int pass = 0;
    // Set when an endless animation is told to complete.
    std::optional<int> finalPassCount;
    int currentRun = 0;
    bool hasStarted = false;
    bool hasShown = false;
    bool isComplete = false;
    bool isKilled = false;
    bool isNested = false;
};

// Puts the animation on the frame loop, which keeps it until it dies or is nested.
Tween Launch(std::shared_ptr<Animation> animation);

}  // namespace engine
