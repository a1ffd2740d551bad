#pragma once

#include "engine/scene/scene_object.h"

// A tween id that belongs to one object: the prefix and the object's number.
std::string TweenId(std::string_view prefix, const Placed& object);

// Kills the tweens of the object and of all below it, active or not.
void KillTweensUnder(const Placed& object);

// The small animations of a whole object that screens share. Each is already playing when returned. Calling one again
// for the same object first jumps the earlier animation to its end, without its `onComplete`.
namespace SceneObjectTweenExt {

// Every sprite and label on the object and its active descendants. Fading in starts from nothing and ends opaque; a
// translucent part, such as a shadow, ends at the alpha that it had before its first fade.
Sequence TweenFadeIn(const Placed& object, float duration, Ease ease = Ease::OutQuad, Action onComplete = {});
Sequence TweenFadeOut(const Placed& object, float duration, Ease ease = Ease::OutQuad, Action onComplete = {});

// Comes down on its place from that far off, by default (1, 6), and from twice its size.
Sequence TweenStamp(const Placed& object, Vec3 deltaPos = {}, Action onComplete = {});
Sequence TweenShake(const Placed& object, float duration, float strength, Action onComplete = {});
// The duration is that of one up and down; the scale is a factor.
Sequence TweenScaleUpDown(const Placed& object, float duration, float toScale, int upDownCount = 1,
                          Action onComplete = {});
// Dips, then swings to the target. In the world it keeps its z.
Sequence TweenTrace(const Placed& object, Vec3 targetPos, float duration, Action onComplete = {});
Sequence TweenLocalTrace(const Placed& object, Vec3 targetLocalPos, float duration, Action onComplete = {});

}  // namespace SceneObjectTweenExt
