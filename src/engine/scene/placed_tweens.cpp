/*
 * Builds the tweens that move, turn, scale and fade an object. A Channel pairs the getter and
 * setter of one vector, and the Animate helpers bind it to the object and launch an animation that
 * the object owns. Straight moves, shakes, jumps and paths differ in the course maker, which turns
 * the start and end values into a curve. Single axes and opacity are tweened as plain numbers
 * instead.
 */
#include "engine/scene/scene_object.h"
#include "engine/tween/courses.h"
#include "engine/tween/value_animation.h"

namespace {

using PointAnimation = engine::ValueAnimation<Vec3>;

// One of a transform's vectors.
struct Channel {
    Vec3 (Placed::*get)() const;
    // A plain function rather than a member pointer, since the setters differ in parameter type
    // and one is overloaded. Lambdas without captures convert to it.
    void (*set)(Placed&, Vec3);
};

// The setter converts through the parent's matrix at each call, so the target stays fixed in the
// world even while the parent moves.
constexpr Channel kPosition{&Placed::Position, [](Placed& it, Vec3 value) { it.SetPosition(value); }};
constexpr Channel kLocalPosition{&Placed::LocalPosition, [](Placed& it, Vec3 value) { it.SetLocalPosition(value); }};
constexpr Channel kScale{&Placed::LocalScale, [](Placed& it, Vec3 value) { it.SetLocalScale(value); }};
constexpr Channel kAngles{&Placed::LocalAngles, [](Placed& it, Vec3 value) { it.SetLocalAngles(value); }};

enum Axis { kX, kY, kZ };

Tween Animate(SceneObject& object, Channel channel, Vec3 end, float duration,
              PointAnimation::CourseMaker makeCourse = PointAnimation::Straight) {
    // The channel is captured by value because the parameter is gone once this returns. The object
    // is held by reference, so it must outlive the animation.
    const auto get = [&object, channel] { return (object.*channel.get)(); };
    const auto set = [&object, channel](Vec3 value) { channel.set(object, value); };
    return engine::Launch(std::make_shared<PointAnimation>(object, get, set, end, duration, std::move(makeCourse)));
}

// Leaves the other axes to whatever else moves them.
Tween AnimateAxis(SceneObject& object, Channel channel, Axis axis, float end, float duration) {
    const auto get = [&object, channel, axis] { return (object.*channel.get)()[axis]; };
    const auto set = [&object, channel, axis](float value) {
        // Read afresh at each step, so tweens on two axes can run together: at (3, 7, 0), setting
        // x to 5 writes (5, 7, 0) and keeps whatever y the other tween has reached.
        Vec3 whole = (object.*channel.get)();
        whole[axis] = value;
        channel.set(object, whole);
    };
    return Tweens::To(object, get, set, end, duration);
}

Tween AnimateShake(SceneObject& object, Channel channel, const Shake& shake) {
    // The course swings about the value at the start and ignores the end, which is why an empty
    // end is passed below.
    const auto makeCourse = [shake](Vec3 rest, Vec3) { return engine::ShakeCourse(rest, shake); };
    return Animate(object, channel, {}, shake.duration, makeCourse).SetEase(Ease::Linear);
}

Tween AnimateJump(SceneObject& object, Channel channel, Vec3 end, float height, int jumps, float duration) {
    // The course gets its height and number of jumps here; the linear ease below leaves its timing
    // unbent.
    const auto makeCourse = [=](Vec3 from, Vec3 to) { return engine::JumpCourse(from, to, height, jumps); };
    return Animate(object, channel, end, duration, makeCourse).SetEase(Ease::Linear);
}

Tween AnimatePath(SceneObject& object, Channel channel, std::vector<Vec3> points, float duration, PathType type) {
    // Taken before the points are moved into the lambda. Without points it is the zero vector, and
    // the path consists of the start alone.
    const Vec3 last = points.empty() ? Vec3() : points.back();
    return Animate(object, channel, last, duration, [points = std::move(points), last, type](Vec3 start, Vec3 end) {
        // A relative tween has moved the end, and the other points go with it.
        std::vector<Vec3> path{start};
        // For a path ending at (4, 0, 0), a relative tween from (10, 0, 0) has its end at (14, 0,
        // 0), so each point shifts by 10 in x. For an absolute tween the shift is zero.
        for (const Vec3& point : points) path.push_back(point + (end - last));
        return engine::PathCourse(std::move(path), type);
    });
}

}  // namespace

Tween Placed::MoveTo(Vec3 world, float duration) { return Animate(Object(), kPosition, world, duration); }
// Holds the other world axes, not the local ones: under a turned parent, both local x and local y
// may change.
Tween Placed::MoveXTo(float worldX, float duration) { return AnimateAxis(Object(), kPosition, kX, worldX, duration); }
Tween Placed::MoveYTo(float worldY, float duration) { return AnimateAxis(Object(), kPosition, kY, worldY, duration); }

Tween Placed::LocalMoveTo(Vec3 local, float duration) { return Animate(Object(), kLocalPosition, local, duration); }
Tween Placed::LocalMoveXTo(float x, float duration) { return AnimateAxis(Object(), kLocalPosition, kX, x, duration); }
Tween Placed::LocalMoveYTo(float y, float duration) { return AnimateAxis(Object(), kLocalPosition, kY, y, duration); }

Tween Placed::ScaleTo(Vec3 scale, float duration) { return Animate(Object(), kScale, scale, duration); }
// Depth is not scaled along: 2 means (2, 2, 1), and a z scale other than 1 is brought to 1 on the
// way.
Tween Placed::ScaleTo(float uniform, float duration) { return ScaleTo(Vec3(uniform, uniform, 1), duration); }
Tween Placed::ScaleXTo(float x, float duration) { return AnimateAxis(Object(), kScale, kX, x, duration); }
Tween Placed::ScaleYTo(float y, float duration) { return AnimateAxis(Object(), kScale, kY, y, duration); }

// The number itself is tweened, with no search for the shorter way: from 350 to 10 the object
// turns back by 340 degrees.
Tween Placed::RotateTo(float degrees, float duration) { return AnimateAxis(Object(), kAngles, kZ, degrees, duration); }
Tween Placed::RotateTo(Vec3 degrees, float duration) { return Animate(Object(), kAngles, degrees, duration); }

Tween Placed::OpacityTo(float opacity, float duration) {
    SceneObject& target = Object();
    const auto get = [&target] { return target.Opacity(); };
    const auto set = [&target](float value) { target.SetOpacity(value); };
    return Tweens::To(target, get, set, opacity, duration);
}

Tween Placed::ShakePosition(const Shake& shake) {
    // A shake in depth would only make the object flicker through its neighbours.
    Shake flat = shake;
    flat.strength.z = 0;
    // Shaken in local space, so the object still follows a parent that moves meanwhile.
    return AnimateShake(Object(), kLocalPosition, flat);
}

// The strength goes in unchanged for all three angles, so a part about x or y also tips the object
// over.
Tween Placed::ShakeRotation(const Shake& shake) { return AnimateShake(Object(), kAngles, shake); }
Tween Placed::ShakeScale(const Shake& shake) { return AnimateShake(Object(), kScale, shake); }

Tween Placed::JumpTo(Vec3 world, float height, int jumps, float duration) {
    return AnimateJump(Object(), kPosition, world, height, jumps, duration);
}

Tween Placed::LocalJumpTo(Vec3 local, float height, int jumps, float duration) {
    return AnimateJump(Object(), kLocalPosition, local, height, jumps, duration);
}

Tween Placed::FollowPath(std::vector<Vec3> world, float duration, PathType type) {
    return AnimatePath(Object(), kPosition, std::move(world), duration, type);
}

Tween Placed::FollowLocalPath(std::vector<Vec3> local, float duration, PathType type) {
    return AnimatePath(Object(), kLocalPosition, std::move(local), duration, type);
}

void Placed::KillTweens() {
    // The tweens launched in this file belong to the object. Those that a component owns are found
    // only by asking for each component in turn.
    Tweens::KillOwnedBy(Object());
    // By index: an OnKill callback may add components.
    for (size_t i = 0; i < Object().components.size(); ++i) Tweens::KillOwnedBy(*Object().components[i]);
}
