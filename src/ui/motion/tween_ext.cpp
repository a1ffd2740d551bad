#include "ui/motion/tween_ext.h"

#include "engine/base/random.h"
#include "engine/draw/label.h"
#include "engine/draw/sprite.h"

std::string TweenId(std::string_view prefix, const Placed& object) {
    return std::string(prefix) + std::to_string(object.InstanceId());
}

void KillTweensUnder(const Placed& object) {
    for (SceneObject* each : object.Object().Subtree(Search::All)) each->KillTweens();
}

namespace SceneObjectTweenExt {
namespace {

constexpr float kStampTime = 0.4f;

// Remembers how opaque an object's drawables were made, which a fade overwrites.
class RestingAlphas final : public Component {
public:
    static float Of(const Drawable& drawable) {
        auto& alphas = drawable.Object().GetOrAdd<RestingAlphas>().alphas;
        return alphas.try_emplace(&drawable, drawable.Alpha() > 0 ? drawable.Alpha() : 1).first->second;
    }

private:
    std::map<const Drawable*, float> alphas;
};

// Ends the object's last animation of this kind, so that the next one is built from where that one ends.
Sequence Begin(std::string_view prefix, const Placed& object) {
    const std::string id = TweenId(prefix, object);
    Tweens::Complete(id);
    return Sequence(object.Object()).Id(id);
}

Sequence Fade(const Placed& object, bool isIn, float duration, Ease ease) {
    const Sequence fades = Sequence(object.Object()).SetEase(ease);
    for (Drawable* drawable : object.Object().GetAllInChildren<Drawable>()) {
        if (!dynamic_cast<Sprite*>(drawable) && !dynamic_cast<Label*>(drawable)) continue;
        const float restingAlpha = RestingAlphas::Of(*drawable);
        if (isIn) drawable->SetAlpha(0);
        fades.Join(drawable->FadeTo(isIn ? restingAlpha : 0, duration));
    }
    return fades;
}

std::vector<Vec3> DippingPath(Vec3 start, Vec3 end) { return {start + Vec3(Random::Range(-2.f, 2.f), -2, 0), end}; }

}  // namespace

Sequence TweenFadeIn(const Placed& object, float duration, Ease ease, Action onComplete) {
    const Sequence sequence = Begin("fadein_", object);
    return sequence.Append(Fade(object, true, duration, ease)).Call(std::move(onComplete));
}

Sequence TweenFadeOut(const Placed& object, float duration, Ease ease, Action onComplete) {
    const Sequence sequence = Begin("fadeout_", object);
    return sequence.Append(Fade(object, false, duration, ease)).Call(std::move(onComplete));
}

Sequence TweenStamp(const Placed& object, Vec3 deltaPos, Action onComplete) {
    const Sequence sequence = Begin("stamp_", object);
    SceneObject& stamp = object.Object();
    const Vec3 offset = glm::length(deltaPos) < 1e-5f ? Vec3(1, 6, 0) : deltaPos;
    return sequence.Append(stamp.ScaleTo(stamp.LocalScale() * 2.f, kStampTime).From().SetEase(Ease::InExpo))
        .Join(stamp.LocalMoveTo(stamp.LocalPosition() + offset, kStampTime).From().SetEase(Ease::InExpo))
        .Join(TweenFadeIn(stamp, kStampTime, Ease::InExpo))
        .Call(std::move(onComplete));
}

Sequence TweenShake(const Placed& object, float duration, float strength, Action onComplete) {
    const Shake shake{.duration = duration, .strength = Vec3(strength), .vibrato = 30, .randomness = 30};
    return Begin("shake_", object).Append(object.Object().ShakePosition(shake)).Call(std::move(onComplete));
}

Sequence TweenScaleUpDown(const Placed& object, float duration, float toScale, int upDownCount, Action onComplete) {
    const Sequence sequence = Begin("scaleupdown_", object);
    const Tween grow = object.Object().ScaleTo(object.LocalScale() * Vec3(toScale, toScale, 1), duration / 2);
    return sequence.Append(grow.Loops(2 * std::max(upDownCount, 1), LoopType::Yoyo)).Call(std::move(onComplete));
}

Sequence TweenTrace(const Placed& object, Vec3 targetPos, float duration, Action onComplete) {
    const Sequence sequence = Begin("trace_", object);
    const auto path = DippingPath(object.Position(), {targetPos.x, targetPos.y, object.Position().z});
    return sequence.Append(object.Object().FollowPath(path, duration).SetEase(Ease::InOutSine))
        .Call(std::move(onComplete));
}

Sequence TweenLocalTrace(const Placed& object, Vec3 targetLocalPos, float duration, Action onComplete) {
    const Sequence sequence = Begin("trace_", object);
    const auto path = DippingPath(object.LocalPosition(), targetLocalPos);
    return sequence.Append(object.Object().FollowLocalPath(path, duration).SetEase(Ease::InOutSine))
        .Call(std::move(onComplete));
}

}  // namespace SceneObjectTweenExt
