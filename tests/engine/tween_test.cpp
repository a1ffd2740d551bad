/*
 * Steps tweens and sequences frame by frame and compares the value they drive with hand-computed
 * points. The fixture holds that value, the owning scope and a string to which callbacks add
 * letters, so one comparison shows which callbacks ran, how often and in what order. Linear easing
 * makes the expected values plain fractions: 30 frames are half of a one-second tween.
 */
#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "engine/time/clock.h"
#include "support/frames.h"

using test::RunFor;
using test::RunFrames;

namespace {

struct Tweening : testing::Test {
    Tween To(float end, float duration) {
        return Tweens::To(
                   owner, [this] { return value; }, [this](float to) { value = to; }, end, duration)
            .SetEase(Ease::Linear);
    }
    Action Note(char letter) {
        return [this, letter] { notes += letter; };
    }

    Scope owner;
    float value = 0;
    std::string notes;
};

TEST(Ease, CurvesPassThroughTheirKnownPoints) {
    const struct {
        Ease ease;
        float progress, expected;
    } cases[] = {{Ease::OutQuad, 0.5f, 0.75f},       {Ease::InOutCubic, 0.25f, 0.0625f},
                 {Ease::InExpo, 0.9f, 0.5f},         {Ease::OutBack, 0.5f, 1.0877f},
                 {Ease::OutBounce, 0.5f, 0.7656f},   {Ease::InOutSine, 0.75f, 0.8536f},
                 {Ease::OutElastic, 0.15f, 1.3536f}, {Ease::InElastic, 1, 1}};
    // The expected values are rounded to four decimals, hence the tolerance.
    for (const auto& c : cases) EXPECT_NEAR(Eased(c.ease, c.progress), c.expected, 1e-3) << int(c.ease);
}

TEST_F(Tweening, ReadsItsStartAfterTheDelayAndEndsInert) {
    const Tween tween = To(20, 1).After(0.5f).OnStart(Note('s')).OnComplete(Note('c')).OnKill(Note('k'));
    RunFrames(15);
    // Changed at 0.25 seconds, within the delay. The tween reads 10 as its start at 0.5 seconds,
    // so at one second it is halfway to 20, at 15.
    value = 10;
    RunFrames(45);
    EXPECT_NEAR(value, 15, 1e-3);
    RunFrames(30);
    EXPECT_EQ(value, 20);
    // A finished tween that was not kept alive ignores both calls, so no letter is added.
    tween.Restart();
    tween.Complete();
    EXPECT_FALSE(tween.IsAlive());
    EXPECT_EQ(notes, "sck");
}

TEST_F(Tweening, ThingsOfNoLengthCompleteOnTheNextStep) {
    To(1, 0).OnComplete(Note('a'));
    // A negative duration counts as zero.
    To(2, -3).OnComplete(Note('b'));
    Sequence(owner).Append(Tween()).OnComplete(Note('c'));
    // An endless sequence of no length must neither complete nor hang the frame.
    const Tween endless = Sequence(owner).Loops(Tween::kForever);
    EXPECT_EQ(notes, "");
    RunFrames();
    EXPECT_EQ(notes, "abc");
    EXPECT_EQ(value, 2);
    EXPECT_TRUE(endless.IsPlaying());
}

TEST_F(Tweening, SequencePlacesItsPartsAndTakesOverStartedOnes) {
    const Tween started = To(10, 1).Id("part");
    RunFrames(30);
    // The started tween stands at 5 here. In the sequence it runs from second 1 to 2, and the
    // joined part starts with it at second 1, so 'b' is heard then.
    const auto sequence = Sequence(owner).Call(Note('a')).Wait(1).Append(started).Join(Sequence(owner).Call(Note('b')));
    sequence.Append(To(0, 1)).Call(Note('d')).CallAt(2.5f, Note('c'));
    // The sequence has taken the part over, so killing it by its id no longer reaches it.
    Tweens::Kill("part");
    EXPECT_FLOAT_EQ(sequence.Duration(), 3);
    RunFrames(90);
    // At 1.5 seconds the part is halfway from 5 to 10, so it began anew from the value it found.
    EXPECT_NEAR(value, 7.5f, 1e-3);
    EXPECT_EQ(notes, "ab");
    RunFrames(90);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(notes, "abcd");
}

TEST_F(Tweening, EveryLoopStartsFromTheFirstValuesAndRunsItsCallbacks) {
    Sequence(owner).Call(Note('<')).Wait(0.5f).Append(To(4, 0.25f)).Append(To(8, 0.25f)).Call(Note('>')).Loops(3);
    // 70 frames are 1.17 seconds: the second loop is in its opening wait, with the value back at
    // 0.
    RunFrames(70);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(notes, "<><");
    // One frame now spans more than the remaining loops, yet none of their callbacks may be
    // skipped.
    Time::SetScale(1000);
    RunFrames();
    EXPECT_EQ(notes, "<><><>");
    EXPECT_EQ(value, 8);
}

TEST_F(Tweening, YoyoComesBackThroughAllItsParts) {
    Sequence(owner).Append(To(4, 0.5f)).Append(To(10, 0.5f)).Loops(4, LoopType::Yoyo);
    // Backward loops run the parts in reverse, each to its own start: 10 to 4, then 4 to 0. After
    // an even number of loops the value ends where it began.
    for (const float expected : {4, 10, 4, 0, 4, 10, 4, 0}) {
        RunFrames(30);
        EXPECT_NEAR(value, expected, 1e-3);
    }
    EXPECT_EQ(value, 0);
}

TEST_F(Tweening, NestedFromTweenJumpsAtOnceAndReturnsInItsTurn) {
    value = 2;
    // The relative offset makes 2 + 10 = 12, set at once although the part waits a second. It then
    // runs back from 12 to 2 and passes 7 at 1.5 seconds.
    Sequence(owner).Wait(1).Append(To(10, 1).From().Relative());
    EXPECT_EQ(value, 12);
    RunFrames(90);
    EXPECT_NEAR(value, 7, 1e-3);
    RunFor(1);
    EXPECT_EQ(value, 2);
}

TEST_F(Tweening, CompleteDecidesOnTheInnerCallbacksAndEndsEndlessTweens) {
    for (const Callbacks inner : {Callbacks::Skip, Callbacks::Run}) {
        value = 0;
        // Skip leaves out the inner 'i' and 'j' but still runs the sequence's own 'c'; Run gives
        // "ijc". Together they make "cijc".
        Sequence(owner).Append(To(5, 1).OnComplete(Note('i'))).Call(Note('j')).Id("id").Loops(-1).OnComplete(Note('c'));
        Tweens::Complete("id", inner);
        EXPECT_EQ(value, 5);
        EXPECT_FALSE(Tweens::IsAnimating(owner));
    }
    EXPECT_EQ(notes, "cijc");
}

TEST_F(Tweening, CallbacksMayKillCompleteOrRestartTheirOwnSequence) {
    const struct {
        std::function<void(Tween)> act;
        // Letters heard when the callback after 'a' acts on the outer sequence. Completing must
        // not repeat 'a', the restart happens only once because of the check on the notes, and an
        // exception does not stop what follows.
        const char* expected;
    } cases[] = {{[](Tween it) { it.Kill(); }, "a"},
                 {[](Tween it) { it.Complete(Callbacks::Run); }, "abc"},
                 {[this](Tween it) { notes == "a" ? it.Restart() : void(); }, "aabc"},
                 {[](Tween) { throw std::runtime_error("boom"); }, "abc"},
                 {[this](Tween) { owner.Renew(); }, "a"}};
    for (const auto& c : cases) {
        notes.clear();
        const Sequence outer(owner);
        outer.Append(Sequence(owner).Call(Note('a')).Call([&] { c.act(outer); })).Call(Note('b')).OnComplete(Note('c'));
        RunFrames(3);
        EXPECT_EQ(notes, c.expected);
    }
}

TEST_F(Tweening, PausesAndRestartsWhenKeptAlive) {
    const Tween tween = To(6, 1).KeepAlive().OnComplete(Note('c'));
    tween.Pause();
    RunFor(1);
    EXPECT_EQ(value, 0);
    tween.Play();
    RunFor(2);
    // Restarting puts the value back to its start at once, before a frame runs.
    tween.Restart();
    EXPECT_EQ(value, 0);
    RunFor(2);
    EXPECT_EQ(notes, "cc");
}

TEST_F(Tweening, SequencePassesOverThePartOfADestroyedObject) {
    SceneObject& object = SceneObject::Create("doomed");
    Sequence(owner).Append(object.ScaleTo(2, 1).OnComplete(Note('x'))).Call(Note('a'));
    RunFrames(5);
    object.Destroy();
    // 55 frames have run. The lost part still takes up its full second, so 'a' comes at frame 60,
    // and its own 'x' is never heard.
    RunFrames(50);
    EXPECT_EQ(notes, "");
    RunFrames(5);
    EXPECT_EQ(notes, "a");
}

TEST(TransformTween, ShakesJumpsTurnsAndFollowsPaths) {
    SceneObject& object = SceneObject::Create("thing");
    object.SetPosition({1, 0, -1});
    object.ShakePosition({.duration = 0.5f, .strength = Vec3(0.3f), .vibrato = 30});
    object.RotateTo(720, 0.5f);
    RunFrames(2);
    EXPECT_NEAR(glm::distance(object.Position(), Vec3(1, 0, -1)), 0.3f, 1e-3);
    RunFor(1);
    EXPECT_EQ(object.Position(), Vec3(1, 0, -1));
    // Two full turns stay 720 and are not wrapped to 0.
    EXPECT_EQ(object.LocalRotation(), 720);

    object.JumpTo({3, 0, 0}, 2, 1, 1);
    RunFrames(30);
    EXPECT_NEAR(object.Position().y, 2, 1e-3);
    RunFor(1);

    // The two halves of the path mirror each other, so half the time leads to the middle point.
    object.FollowPath({{3, 0, 0}, {5, 2, 0}, {7, 0, 0}}, 1).SetEase(Ease::Linear);
    RunFrames(30);
    EXPECT_LT(glm::distance(object.Position(), Vec3(5, 2, 0)), 0.01f);
    RunFor(1);
    EXPECT_EQ(object.Position(), Vec3(7, 0, 0));
}

}  // namespace
