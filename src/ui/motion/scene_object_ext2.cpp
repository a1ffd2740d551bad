#include "ui/motion/scene_object_ext2.h"

#include "engine/draw/drawable.h"
#include "engine/scene/camera.h"
#include "platform/diagnostics/debugger.h"
#include "ui/motion/tween_ext.h"

namespace KSCommon::SceneObjectExt2 {
namespace {

constexpr std::string_view kBlinkId = "blink_";

SceneObject& Settled(SceneObject& object) {
    Tweens::CompleteOwnedBy(object);
    return object;
}

Action Deactivation(SceneObject& object, bool deActivate, Action onComplete) {
    return [&object, deActivate, onComplete] { Deactivate(&object, deActivate, onComplete); };
}

Tween FadeAndActivate(Drawable& drawable, float alpha, float duration) {
    return drawable.FadeTo(alpha, duration).OnStart([&drawable] { Activate(&drawable.Object()); });
}

Sequence FadeSubtree(SceneObject& object, const std::function<Tween(SceneObject&)>& fade) {
    const std::string id = TweenId("fadeall_", object);
    Tweens::Complete(id);
    const Sequence sequence = Sequence(object).Id(id);
    for (SceneObject* part : object.Subtree()) sequence.Insert(0, fade(*part));
    return sequence;
}

Tween Turn(SceneObject& object, Vec3 axis, int count, float duration, bool clockwise) {
    const Vec3 degrees = axis * (clockwise ? -360.f : 360.f) * float(count);
    const Tween turn = Settled(object).RotateTo(degrees, std::abs(duration)).Relative().SetEase(Ease::Linear);
    return duration <= -1 ? turn.Loops(Tween::kForever) : turn;
}

Tween BlinkPasses(SceneObject& object, Color color, float duration, int passes) {
    Tweens::Kill(TweenId(kBlinkId, object));
    const SceneObject* colored = FindColoredObject(object);
    if (!colored) return {};
    return colored->Get<Drawable>()
        ->ColorTo(color, duration)
        .Loops(passes, LoopType::Yoyo)
        .Id(TweenId(kBlinkId, object));
}

}  // namespace

void Activate(SceneObject* object) {
    if (!object) return;
    if (auto* drawable = object->Get<Drawable>()) drawable->SetEnabled(true);
    object->SetActive(true);
}

void Deactivate(SceneObject* object, bool autoDestruct, Action onComplete) {
    if (!object) return;
    if (autoDestruct)
        object->SetActive(false);
    else if (auto* drawable = object->Get<Drawable>())
        drawable->SetEnabled(false);
    else
        Debugger::Warning("Deactivate On Empty gameObejct");
    CallIfSet(onComplete);
}

Tween FadeIn(SceneObject& object, float duration, float targetAlpha, Action onComplete) {
    auto* drawable = object.Get<Drawable>();
    if (!drawable) return {};
    drawable->SetAlpha(0);
    return FadeAndActivate(*drawable, targetAlpha, duration).OnComplete(std::move(onComplete));
}

Tween FadeOut(SceneObject& object, float duration, bool deActivate, Action onComplete) {
    auto* drawable = object.Get<Drawable>();
    if (!drawable) return {};
    Tweens::CompleteOwnedBy(*drawable);
    return FadeAndActivate(*drawable, 0, duration).OnComplete(Deactivation(object, deActivate, std::move(onComplete)));
}

Sequence FadeInRecursively(SceneObject& object, float duration, float targetAlpha, Action onComplete) {
    return FadeSubtree(object, [=](SceneObject& part) { return FadeIn(part, duration, targetAlpha); })
        .OnComplete(std::move(onComplete));
}

Sequence FadeOutRecursively(SceneObject& object, float duration, bool deActivate, Action onComplete) {
    return FadeSubtree(object, [=](SceneObject& part) { return FadeOut(part, duration, deActivate); })
        .OnComplete(Deactivation(object, deActivate, std::move(onComplete)));
}

Tween Round(SceneObject& object, int count, float duration, bool clockwise) {
    return Turn(object, {0, 0, 1}, count, duration, clockwise);
}

Tween RoundX(SceneObject& object, int count, float duration, bool clockwise) {
    return Turn(object, {1, 0, 0}, count, duration, clockwise);
}

Tween RoundY(SceneObject& object, int count, float duration, bool clockwise) {
    return Turn(object, {0, 1, 0}, count, duration, clockwise);
}

Tween Rotate(SceneObject& object, float degrees, float duration) { return Settled(object).RotateTo(degrees, duration); }

Tween RotateY(SceneObject& object, float degrees, float duration) {
    return Settled(object).RotateTo(Vec3(0, degrees, 0), duration);
}

Tween ShakeRot(SceneObject& object, float degrees, float duration) { return Shake(object, {0, 0, degrees}, duration); }

Tween Shake(SceneObject& object, Vec3 degrees, float duration) {
    return Settled(object).RotateTo(degrees, duration).Relative().SetEase(Ease::OutElastic);
}

Tween Popup(SceneObject& object, float duration, Action onComplete) {
    Activate(&Settled(object));
    return object.ScaleTo(1, duration).SetEase(Ease::OutBack).OnComplete(std::move(onComplete));
}

Tween Popout(SceneObject& object, float duration, bool deActivate, Action onComplete) {
    const Tween shrink = Settled(object).ScaleTo(0, duration).SetEase(Ease::InQuad);
    return shrink.OnComplete(Deactivation(object, deActivate, std::move(onComplete)));
}

Sequence PopRotate(SceneObject& object, float duration, bool clockwise) {
    const Tween turn = Round(object, 1, duration, clockwise);
    Activate(&object);
    object.SetLocalScale(0);
    return Sequence(object).Append(turn).Join(object.ScaleTo(1, duration).SetEase(Ease::OutBack));
}

Sequence PopupFadeIn(SceneObject& object, float duration, Action onComplete) {
    Settled(object).SetLocalScale(2);
    return Sequence(object).Append(object.ScaleTo(1, duration)).Join(FadeIn(object, duration)).Call(onComplete);
}

Sequence PopupFadeOut(SceneObject& object, float duration, bool deActivate, Action onComplete) {
    const Tween grow = Settled(object).ScaleTo(2, duration);
    return Sequence(object).Append(grow).Join(FadeOut(object, duration, deActivate)).Call(onComplete);
}

Tween Bounce(SceneObject& object, Vec3 offset, float duration, int loops, std::string id) {
    const Tween hop = Settled(object).FollowLocalPath({offset, Vec3(0)}, duration, PathType::Straight);
    return hop.Relative().SetEase(Ease::OutBounce).Loops(loops).Id(std::move(id));
}

Tween Slide(SceneObject& object, Vec3 offset, float duration, Ease ease) {
    return Settled(object).MoveTo(offset, duration).Relative().SetEase(ease);
}

Tween Slide2(SceneObject& object, Vec3 offset, float duration, Ease ease) {
    return Slide(object, offset, duration, ease).From();
}

Tween SlideLocal(SceneObject& object, Vec3 offset, float duration, Ease ease) {
    return SlideLocalAbs(object, offset, duration, ease).Relative();
}

Tween SlideLocal2(SceneObject& object, Vec3 offset, float duration, Ease ease) {
    return SlideLocal(object, offset, duration, ease).From();
}

Tween SlideLocalAbs(SceneObject& object, Vec3 place, float duration, Ease ease) {
    return Settled(object).LocalMoveTo(place, duration).SetEase(ease);
}

Tween SlideX(SceneObject& object, float offset, float duration, Ease ease) {
    return SlideXAbs(object, offset, duration, ease).Relative();
}

Tween SlideY(SceneObject& object, float offset, float duration, Ease ease) {
    return SlideYAbs(object, offset, duration, ease).Relative();
}

Tween SlideXAbs(SceneObject& object, float x, float duration, Ease ease) {
    return Settled(object).MoveXTo(x, duration).SetEase(ease);
}

Tween SlideYAbs(SceneObject& object, float y, float duration, Ease ease) {
    return Settled(object).MoveYTo(y, duration).SetEase(ease);
}

Tween SlideXYElastic(SceneObject& object, Vec2 offset, float duration) {
    return Slide(object, Vec3(offset, 0), duration, Ease::OutElastic);
}

SceneObject* FindColoredObject(SceneObject& object) {
    if (const auto* drawable = object.GetInChildren<Drawable>()) return &drawable->Object();
    Debugger::Log("FindColoredObject Fail : " + object.Name());
    return nullptr;
}

Tween Blink(SceneObject& object, Color color, float duration) {
    return BlinkPasses(object, color, duration, Tween::kForever);
}

Tween Blink2(SceneObject& object, Color color, float duration, int count) {
    return BlinkPasses(object, color, duration, 2 * std::max(count, 1));
}

void StopBlink(SceneObject& object) {
    Tweens::Kill(TweenId(kBlinkId, object));
    if (const SceneObject* colored = FindColoredObject(object)) colored->Get<Drawable>()->SetColor(Color::White());
}

void PositionFromBottom(SceneObject& object, float pixels) {
    const Camera* camera = Camera::Main();
    if (!Debugger::Assert(camera, "Camera is null")) return;
    object.SetPosition({object.Position().x, camera->ScreenToWorld({0, pixels}).y, object.Position().z});
}

}  // namespace KSCommon::SceneObjectExt2
