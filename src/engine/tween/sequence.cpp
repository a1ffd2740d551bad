/*
 * Plays tweens and callbacks along a shared timeline, which is itself an animation and so can be
 * nested, looped and eased. The Sequence methods place cues on it; each new position is then
 * passed on to the parts as a time of their own. Going forward runs callbacks, while going back
 * moves the parts silently and in reverse order. Adding a tween hands its clock over to the
 * timeline, which also kills it when it dies.
 */
#include <algorithm>
#include <ranges>

#include "engine/tween/animation.h"

namespace {

using engine::Animation;

class Timeline final : public Animation {
public:
    explicit Timeline(Owner owner) : Animation(owner, Ease::Linear) {}

    double PassLength() const override {
        // The latest end among the cues, or the time reserved by Wait if that is later. Computed
        // anew, since parts can still change their length.
        double length = reservedLength;
        for (const auto& cue : cues) length = std::max(length, cue->time + (cue->part ? cue->part->Span() : 0));
        return length;
    }

    // Moves the place where the next appended or joined thing starts to the end.
    double BeginAppend() { return joinTime = PassLength(); }
    double JoinTime() const { return joinTime; }
    // Counts from the current end: after 2 s of tweens, a wait of 1 s reserves 3 s, and the next
    // append starts there.
    void Extend(double seconds) { reservedLength = PassLength() + std::max(seconds, 0.0); }

    void Add(double time, std::shared_ptr<Animation> part) {
        // A tween can belong to one sequence only, and a timeline cannot hold itself.
        if (!part || !part->IsAlive() || part->IsNested() || part.get() == this) return;
        part->Nest();
        Add(Cue{time, std::move(part), nullptr});
    }
    void Add(double time, Action action) { Add(Cue{time, nullptr, std::move(action)}); }

    void Forget() override {
        Animation::Forget();
        for (const auto& cue : cues)
            if (cue->part) cue->part->Forget();
    }

private:
    // A nested animation or a callback.
    struct Cue {
        double time;
        std::shared_ptr<Animation> part;
        Action action;
        // Keeps a callback to one call per pass; ShowStart clears it.
        bool wasCalled = false;
    };
    // Walked as copies, since a callback may add cues.
    using Cues = std::vector<std::shared_ptr<Cue>>;

    void Add(Cue cue) {
        cue.time = std::max(cue.time, 0.0);
        // Goes in front of the first cue that is clearly later, so cues at the same time keep the
        // order in which they were added.
        const auto place = std::ranges::find_if(cues, [&](auto& other) { return other->time > cue.time + kTolerance; });
        cues.insert(place, std::make_shared<Cue>(std::move(cue)));
    }

    void Show(float share, Callbacks inner) override {
        // An ease may overshoot, but the timeline has nothing outside its own length.
        const double time = PassLength() * std::clamp(share, 0.f, 1.f);
        if (time < std::exchange(shownTime, time))
            GoBackTo(time);
        else
            GoOnTo(time, inner);
    }

    void GoOnTo(double time, Callbacks inner) {
        const int run = CurrentRun();
        // The copied list still shares the cues themselves, so wasCalled is remembered.
        for (const auto& cue : Cues(cues)) {
            // Cues are sorted by time, so the first one still ahead ends the walk. A callback may
            // also have killed or moved this timeline.
            if (cue->time > time + kTolerance || !IsCurrent(run)) return;
            if (cue->part)
                cue->part->Seek(time - cue->time, inner);
            else if (!std::exchange(cue->wasCalled, true))
                Notify(cue->action, inner);
        }
    }

    // Latest first, so that of several tweens of one value the earliest has the last word.
    void GoBackTo(double time) {
        const Cues snapshot = cues;
        for (auto cue = snapshot.rbegin(); cue != snapshot.rend(); ++cue)
            if ((*cue)->part) (*cue)->part->Seek(time - (*cue)->time, Callbacks::Skip);
    }

    void ShowStart() override {
        // Otherwise the next pass would begin with a step back, and its first callbacks would be
        // late.
        shownTime = 0;
        const Cues snapshot = cues;
        for (auto cue = snapshot.rbegin(); cue != snapshot.rend(); ++cue) {
            (*cue)->wasCalled = false;
            if ((*cue)->part) (*cue)->part->Rewind();
        }
    }

    void OnKilled() override {
        for (const auto& cue : Cues(cues))
            if (cue->part) cue->part->Kill();
    }

    // By time, then by order of adding.
    Cues cues;
    double reservedLength = 0;
    double joinTime = 0;
    double shownTime = 0;
};

// Null once the animation is gone or if it is no timeline, which turns the Sequence methods below
// into no-ops.
std::shared_ptr<Timeline> TimelineOf(const std::weak_ptr<Animation>& animation) {
    return std::dynamic_pointer_cast<Timeline>(animation.lock());
}

}  // namespace

Sequence::Sequence(Owner owner) : Tween(engine::Launch(std::make_shared<Timeline>(owner))) {}

Sequence Sequence::Append(Tween tween) const {
    // The start is fixed before the tween is added, so its own length does not count. It also
    // becomes the place for a following Join.
    if (const auto timeline = TimelineOf(animation)) timeline->Add(timeline->BeginAppend(), tween.animation.lock());
    return *this;
}

Sequence Sequence::Join(Tween tween) const {
    if (const auto timeline = TimelineOf(animation)) timeline->Add(timeline->JoinTime(), tween.animation.lock());
    return *this;
}

Sequence Sequence::Insert(float time, Tween tween) const {
    // Leaves the join time alone, so a later Join still goes with the last Append or Call.
    if (const auto timeline = TimelineOf(animation)) timeline->Add(time, tween.animation.lock());
    return *this;
}

Sequence Sequence::Wait(float seconds) const {
    if (const auto timeline = TimelineOf(animation)) timeline->Extend(seconds);
    return *this;
}

Sequence Sequence::Call(Action action) const {
    if (const auto timeline = TimelineOf(animation)) timeline->Add(timeline->BeginAppend(), std::move(action));
    return *this;
}

Sequence Sequence::CallAt(float time, Action action) const {
    if (const auto timeline = TimelineOf(animation)) timeline->Add(time, std::move(action));
    return *this;
}
