// The rules that let a callback outlive what it points at.

#include <gmock/gmock.h>

#include "engine/base/console.h"
#include "engine/scene/scene_object.h"
#include "engine/tasks/waits.h"
#include "support/frames.h"

namespace {

struct Actor final : Component {
    void OnFrame() override { CallIfSet(onFrame); }
    void OnDestroyed() override { CallIfSet(onDestroyed); }

    Action onFrame, onDestroyed;
    // Too long for the buffer inside a usual `std::string`, so the text is a separate allocation
    // that goes when the component is freed.
    std::string mood = "long enough to live on the heap";
};

Actor& NewActor() { return SceneObject::Create("actor").Add<Actor>(); }

Routine EveryFrame(Action action) {
    while (true) {
        action();
        co_await NextFrame{};
    }
}

// The deleter of `local` runs even though the pointer is null, once the suspended coroutine is
// destroyed. It may refer to `onUnwind` because a coroutine keeps its parameters until after its
// locals are gone.
Routine WaitForEver(Action onUnwind) {
    const std::shared_ptr<void> local(nullptr, [&](void*) { onUnwind(); });
    while (true) co_await NextFrame{};
}

}  // namespace

TEST(Lifetime, HandlesEmptyAtTheEndOfTheFrameOfDestruction) {
    SceneObject& root = SceneObject::Create("root");
    const Handle<Actor> child = root.AddChild("child").Add<Actor>();
    const Handle<Actor> loner = NewActor();
    const Handle<SceneObject> lonersObject = loner->Object();
    bool wasThereAfterDestroy = false;
    // The destruction happens within a frame, so that the handles can be read both in the rest of
    // that frame and after it. The second `root.Destroy()` shows that repeating the call does no
    // harm.
    NewActor().onFrame = [&] {
        child->Object().Destroy();
        root.Destroy();
        root.Destroy();
        loner->DestroyComponent();
        wasThereAfterDestroy = child && loner;
    };
    test::RunFrames();

    EXPECT_TRUE(wasThereAfterDestroy);
    EXPECT_FALSE(child || loner);
    // Only the component of `loner` was destroyed, so the handle to its object still works and
    // finds no `Actor` there.
    EXPECT_EQ(lonersObject->Get<Actor>(), nullptr);
    EXPECT_THROW(child->mood.clear(), EmptyHandle);
}

TEST(Lifetime, LastCallsMayDestroyOthersRescueChildrenAndReachTheirFellows) {
    Actor &first = NewActor(), &second = NewActor();
    const Handle<Actor> fellow = first, victim = NewActor(), rescued = second.Object().AddChild("pooled").Add<Actor>();
    bool hasReachedFellow = false;
    // By the time this runs, `first` has been told to go as well, yet its fellow can still be
    // read. Detaching `rescued` here takes it out of the destruction of `second`, while the child
    // added as `late` still goes down with its parent.
    second.onDestroyed = [&] {
        hasReachedFellow = !fellow->mood.empty();
        victim->Object().Destroy();
        rescued->SetParent(nullptr);
        second.Object().AddChild("late").Add<Actor>();
    };
    first.Object().Destroy();
    second.Object().Destroy();
    test::RunFrames(2);

    EXPECT_TRUE(hasReachedFellow);
    EXPECT_TRUE(rescued->IsRunning());
    EXPECT_THAT(SceneObject::All(Search::All), testing::ElementsAre(&rescued->Object()));
}

TEST(Lifetime, EventsDispatchOverASnapshotAndSubscriptionsEndWithTheirOwner) {
    Event<> event;
    std::string heard;
    Subscription removed;
    Actor& actor = NewActor();
    // In the first raise `b` is ended before its turn and `c` joins too late for the snapshot, so
    // only "a" is heard. In the second the actor is gone and `c` is heard once.
    event.Subscribe(actor, [&] {
        heard += "a";
        removed.End();
        event.Subscribe(Owner::App(), [&] { heard += "c"; });
    });
    removed = event.Subscribe([&] { heard += "b"; });
    event.Raise();
    EXPECT_EQ(heard, "a");

    actor.Object().Destroy();
    test::RunFrames();
    event.Raise();
    EXPECT_EQ(heard, "ac");
}

TEST(Lifetime, DeactivationEndsRoutinesButTweensAndDelayedCallsLastUntilDestruction) {
    Actor& actor = NewActor();
    int steps = 0, delayedCalls = 0;
    // The first step runs inside `StartRoutine`, before any frame, which is why `steps` ends at 1
    // although the actor is deactivated at once.
    const RoutineHandle routine = actor.StartRoutine(EveryFrame([&] { ++steps; }));
    const Tween tween = actor.LocalMoveXTo(1, 10);
    // The call at 0.5 s falls into the inactive second and still happens; the one at 2 s is cut
    // off by the destruction after 1 s.
    for (const float delay : {0.5f, 2.f}) CallLater(actor, delay, [&] { ++delayedCalls; });

    actor.SetActive(false);
    EXPECT_FALSE(actor.StartRoutine(EveryFrame([&] { ++steps; })).IsRunning());
    test::RunFor(1);
    EXPECT_GT(actor.LocalPosition().x, 0);
    actor.SetActive(true);
    EXPECT_FALSE(routine.IsRunning());

    actor.Object().Destroy();
    test::RunFor(2);
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(delayedCalls, 1);
    EXPECT_FALSE(tween.IsAlive());
}

TEST(Lifetime, ARoutineIsUnwoundBeforeItsComponentIsFreed) {
    Actor& actor = NewActor();
    std::string seen;
    // `seen` is filled only while the routine unwinds, so it matches the mood of a fresh `Actor`
    // only if the component still existed then.
    actor.StartRoutine(WaitForEver([&] { seen = actor.mood; }));
    actor.Object().Destroy();
    test::RunFrames();
    EXPECT_EQ(seen, Actor().mood);
}

TEST(Lifetime, ARoutineMayBeStoppedFromWithinItsOwnStep) {
    int steps = 0;
    RoutineHandle routine;
    const Action step = [&] {
        routine.Stop();
        ++steps;
    };
    // The first step runs before the handle is assigned, so its `Stop` acts on an empty one. The
    // second step stops the routine for real and still finishes, which makes 2.
    routine = StartRoutine(Owner::App(), EveryFrame(step));
    test::RunFrames(5);
    EXPECT_EQ(steps, 2);
}

TEST(Lifetime, AnExceptionIsLoggedAndEndsOnlyItsStep) {
    const Action fail = [] { throw std::runtime_error("boom"); };
    Event<> event;
    event.Subscribe(Owner::App(), fail);
    event.Raise();
    NewActor().onFrame = fail;
    PostToMainThread(fail);
    CallLater(Owner::App(), 0, fail);
    StartRoutine(Owner::App(), EveryFrame(fail));
    int frames = 0;
    NewActor().onFrame = [&] { ++frames; };

    test::RunFrames(2);
    EXPECT_EQ(frames, 2);
    // One each from the event, the posted call, the delayed call and the routine, which ends with
    // its exception, and two from `onFrame`, which is called again in the second frame: 1 + 1 + 1
    // + 1 + 2 = 6.
    EXPECT_EQ(test::Logged("boom"), 6);
}

TEST(Lifetime, AConsoleListenerIsNotEchoedToItselfAndEndsWithItsOwner) {
    Scope scope;
    int heard = 0;
    // The listener writes a line itself; were it echoed back, this would recurse without end.
    Console::Echo(scope, [&](const Console::Line&) { ++heard, Console::Info("again"); });
    Console::Info("once");
    scope.Renew();
    Console::Info("unheard");
    EXPECT_EQ(heard, 1);
}
