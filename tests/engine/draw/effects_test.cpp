/*
 * Checks particles, trails and animators by putting one on the test stage, letting game time pass
 * and comparing colours or state afterwards. Time moves on only through RunFor and RunFrames, so
 * what is set between two such calls takes effect at a single moment. The waits are a little
 * longer than the durations they test, such as 1.1 seconds for a move of 1.
 */
#include "canvas.h"
#include "engine/draw/animator.h"
#include "engine/draw/particles.h"

using namespace test;

using Effects = Canvas;

TEST_F(Effects, ABurstFliesAndDiesOut) {
    auto& sparks = Put<Particles>({}, ParticleSettings{.sprites = {"white"},
                                                       .colors = {kRed},
                                                       .burst = 3,
                                                       .speed = 4,
                                                       .direction = 90,
                                                       .size = 1,
                                                       .staysInWorld = true});
    sparks.Play();
    // The sparks rise at 4 units a second, so after 0.5 seconds they are at height 2. As they stay
    // in the world, moving their object to x = 3 must not take them along.
    sparks.SetLocalX(3);
    RunFor(0.5f);
    ExpectColors({{{0, 2}, kRed}, {{0, 0}, kBlack}, {{3, 2}, kBlack}});
    RunFor(0.6f);
    EXPECT_FALSE(sparks.IsPlaying());
}

TEST_F(Effects, ALoopStartsPrewarmedAndPlaysOutWhenStopped) {
    auto& snow = Put<Particles>({}, ParticleSettings{.rate = 20,
                                                     .loops = true,
                                                     .playsWhenActivated = true,
                                                     .isPrewarmed = true,
                                                     .lifetime = 2,
                                                     .direction = -90});
    EXPECT_LT(snow.LocalBounds().min.y, -1.5f);
    RunFor(5);
    snow.Stop();
    RunFor(1);
    // Stopping ends the supply, but flakes already out live on for up to 2 seconds: some are left
    // after 1 second and none after 2.1.
    EXPECT_TRUE(snow.IsPlaying());
    RunFor(1.1f);
    EXPECT_FALSE(snow.IsPlaying());
}

TEST_F(Effects, ATrailStaysBehindAndFades) {
    auto& trail = Put<Trail>({}, 1.f, 1.f);
    for (int step = 0; step < 10; ++step) {
        trail.SetLocalX(step * 0.4f);
        RunFrames();
    }
    EXPECT_GT(ColorAt(Capture::Window(), {2, 0}).r, 0.7f);
    RunFor(1.1f);
    ExpectColors({{{2, 0}, kBlack}});
}

TEST_F(Effects, AnAnimatorPlaysOneStateAtATime) {
    auto& animator = Put<Animator>({});
    animator.Define("right", [&] { return animator.LocalMoveXTo(5, 1); });
    animator.Define("up", [&] { return animator.LocalMoveYTo(5, 1); });
    animator.Play("right");
    animator.Play("up");
    // A name without a state is logged and leaves "up" running. "right" was replaced before a
    // frame passed, so x is still 0.
    animator.Play("sideways");
    RunFor(1.1f);
    EXPECT_EQ(animator.LocalPosition(), Vec3(0, 5, 0));
    EXPECT_EQ(Logged("sideways"), 1);

    animator.defaultState = "right";
    animator.SetActive(false);
    animator.SetActive(true);
    EXPECT_EQ(animator.CurrentState(), "right");
    EXPECT_TRUE(animator.IsPlaying());
}
