#pragma once

#include "engine/scene/scene_object.h"

// Fades, turns and slides of a single object. Those that need something drawn on the object give an inert tween
// without it. Turns, pops and slides first complete the tweens of the object's transform.
namespace KSCommon::SceneObjectExt2 {

// Shows the object and what it draws.
void Activate(SceneObject* object);
// Hides the whole object with `autoDestruct`, else only what it draws.
void Deactivate(SceneObject* object, bool autoDestruct, Action onComplete = {});

// A fade activates the object when it starts; a fade out ends with Deactivate.
Tween FadeIn(SceneObject& object, float duration, float targetAlpha = 1, Action onComplete = {});
Tween FadeOut(SceneObject& object, float duration, bool deActivate = true, Action onComplete = {});
Sequence FadeInRecursively(SceneObject& object, float duration, float targetAlpha = 1, Action onComplete = {});
Sequence FadeOutRecursively(SceneObject& object, float duration, bool deActivate = true, Action onComplete = {});

// Whole turns at an even speed. With a duration of -1 or less it goes on for ever, taking that many seconds a round.
Tween Round(SceneObject& object, int count, float duration, bool clockwise = false);
Tween RoundX(SceneObject& object, int count, float duration, bool clockwise = false);
Tween RoundY(SceneObject& object, int count, float duration, bool clockwise = false);
// To a local angle.
Tween Rotate(SceneObject& object, float degrees, float duration);
Tween RotateY(SceneObject& object, float degrees, float duration);
// Springs round by an angle about z, or about all three axes.
Tween ShakeRot(SceneObject& object, float degrees, float duration);
Tween Shake(SceneObject& object, Vec3 degrees, float duration);

Tween Popup(SceneObject& object, float duration, Action onComplete = {});
Tween Popout(SceneObject& object, float duration, bool deActivate = true, Action onComplete = {});
Sequence PopRotate(SceneObject& object, float duration, bool clockwise = false);
// Fades while shrinking from, or growing to, twice the size.
Sequence PopupFadeIn(SceneObject& object, float duration, Action onComplete = {});
Sequence PopupFadeOut(SceneObject& object, float duration, bool deActivate = true, Action onComplete = {});
// Hops by the offset and drops back.
Tween Bounce(SceneObject& object, Vec3 offset, float duration, int loops, std::string id);

// By an offset. The forms with a 2 come from that far off to where the object is; the Abs forms go to a place.
Tween Slide(SceneObject& object, Vec3 offset, float duration, Ease ease = Ease::OutQuad);
Tween Slide2(SceneObject& object, Vec3 offset, float duration, Ease ease = Ease::OutQuad);
Tween SlideLocal(SceneObject& object, Vec3 offset, float duration, Ease ease = Ease::OutQuad);
Tween SlideLocal2(SceneObject& object, Vec3 offset, float duration, Ease ease = Ease::OutQuad);
Tween SlideLocalAbs(SceneObject& object, Vec3 place, float duration, Ease ease = Ease::OutQuad);
Tween SlideX(SceneObject& object, float offset, float duration, Ease ease = Ease::OutQuad);
Tween SlideY(SceneObject& object, float offset, float duration, Ease ease = Ease::OutQuad);
Tween SlideXAbs(SceneObject& object, float x, float duration, Ease ease = Ease::OutQuad);
Tween SlideYAbs(SceneObject& object, float y, float duration, Ease ease = Ease::OutQuad);
Tween SlideXYElastic(SceneObject& object, Vec2 offset, float duration);

// The first object, this one or below it, that draws something.
SceneObject* FindColoredObject(SceneObject& object);
// To the colour and back: without end, or that many times.
Tween Blink(SceneObject& object, Color color, float duration);
Tween Blink2(SceneObject& object, Color color, float duration, int count);
// Leaves it white.
void StopBlink(SceneObject& object);

// That far above the bottom of the main camera's view.
void PositionFromBottom(SceneObject& object, float pixels);

}  // namespace KSCommon::SceneObjectExt2
