/*
 * Moves an animation's clock and turns its position into passes, eased shares and callbacks.
 * Advance, Complete and an enclosing sequence all go through Seek, which plays the passes in
 * between, shows the current one and then reports the end. What appears is left to the subclass
 * through Show and ShowStart. Each step after a callback first checks that the run number still
 * holds.
 */
#include "engine/tween/animation.h"

#include <algorithm>

namespace engine {

void Animation::Advance(double seconds) {
    if (IsPlaying()) Seek(elapsed + seconds, Callbacks::Run);
}

void Animation::Complete(Callbacks inner) {
    if (!IsAlive() || isComplete) return;
    // An endless animation ends with the pass it is in.
    if (!PassCount()) finalPassCount = pass + 1;
    Seek(delay + PassLength() * *PassCount(), Callbacks::Run, inner);
    // Or its sequence would take it back to where the timeline stands.
    if (isNested) Kill();
}

void Animation::Restart() {
    if (isNested) return;
    Rewind();
    hasStarted = isPaused = false;
}

void Animation::Kill() {
    // Set first, so that a Kill from within OnKilled or onKill does nothing.
    if (std::exchange(isKilled, true)) return;
    OnKilled();
    if (owner.IsAlive()) Notify(onKill, Callbacks::Run);
}

void Animation::Nest() {
    isNested = true;
    isPaused = false;
    Forget();
}

void Animation::Rewind() {
    // Must come before ResetClock, which clears hasShown.
    if (hasShown && IsAlive()) ShowStart();
    ResetClock();
}

void Animation::Forget() { ResetClock(); }

void Animation::ResetClock() {
    // Stops any Seek that is still under way further up the stack.
    ++currentRun;
    elapsed = 0;
    pass = 0;
    finalPassCount.reset();
    hasShown = isComplete = false;
}

void Animation::Notify(Action callback, Callbacks callbacks) {
    if (callback && callbacks == Callbacks::Run) RunGuarded(callback);
}

std::optional<int> Animation::PassCount() const {
    // An empty result means endless. Inside a sequence an endless animation plays one pass.
    if (loops != Tween::kForever) return loops;
    return isNested ? 1 : finalPassCount;
}

void Animation::Seek(double time, Callbacks own, Callbacks inner) {
    if (!IsAlive()) return;
    const double length = PassLength(), played = time - delay;
    const auto count = PassCount();
    const bool reachesEnd = count && played >= length * *count - kTolerance;
    // Seeking past the end again must not repeat the final callbacks.
    if (reachesEnd && isComplete) return;

    if (played < -kTolerance) Rewind();
    // Set after Rewind, which puts it back to zero.
    elapsed = time;
    if (played < -kTolerance) return;

    const int run = ++currentRun;
    isComplete = false;
    if (!std::exchange(hasStarted, true)) Notify(onStart, own);
    if (!IsCurrent(run)) return;

    // The end belongs to the last pass: three passes of 2 s at 6 s give pass 2, not 3. At 5 s it
    // is pass 2 as well, with progress 0.5.
    const int targetPass = reachesEnd ? *count - 1 : length > 0 ? static_cast<int>(played / length) : 0;
    CrossInto(targetPass, own, inner);
    if (!IsCurrent(run)) return;
    ShowPass(reachesEnd || length <= 0 ? 1 : played / length - pass, inner);
    if (!IsCurrent(run)) return;

    isComplete = reachesEnd;
    Notify(onUpdate, own);
    if (!reachesEnd) return;
    if (IsCurrent(run)) Notify(onLoopEnd, own);
    if (IsCurrent(run)) Notify(onComplete, own);
    if (IsCurrent(run) && !isNested && !isKeptAlive) Kill();
}

// Plays out every pass on the way, so that a long frame skips none of their callbacks.
void Animation::CrossInto(int targetPass, Callbacks own, Callbacks inner) {
    const int run = currentRun;
    // Going back drops to the earlier pass at once, without loop callbacks.
    pass = std::min(pass, targetPass);
    while (pass < targetPass && IsCurrent(run)) {
        ShowPass(1, inner);
        if (!IsCurrent(run)) return;
        // ShowStart also makes a sequence's callbacks ready for the next pass. With Yoyo that
        // waits until the way back, an odd pass, is over.
        if (loopType == LoopType::Restart || pass % 2 == 1) ShowStart();
        ++pass;
        Notify(onLoopEnd, own);
    }
}

void Animation::ShowPass(double progress, Callbacks inner) {
    const bool isWayBack = loopType == LoopType::Yoyo && pass % 2 == 1;
    const float along = std::clamp<float>(isWayBack ? 1 - progress : progress, 0, 1);
    // The period is in seconds, but Eased wants a fraction of the pass: 0.5 s of 2 s is 0.25. Zero
    // selects its default.
    const float periodShare = PassLength() > 0 ? period / PassLength() : 0;
    hasShown = true;
    try {
        Show(curve ? curve(along) : Eased(ease, along, amplitude, periodShare), inner);
    } catch (...) {
        // It would fail again on every frame.
        ReportCurrentException();
        Kill();
    }
}

}  // namespace engine
