/*
 * Builds the objects behind the play effects. Each Build function furnishes a root, adds the
 * effect component and fills in the handles that its Create and Play use later.
 * RegisterEffectTemplates files these builders under the effects' template names, while the
 * duplicate-word banner is built directly and not pooled.
 */
#include "play/effects/effects_view.h"

#include "data/visual_config.h"
#include "engine/scene/clip.h"
#include "engine/scene/templates.h"
#include "play/effects/feedback_effects.h"
#include "play/effects/flying_letters.h"
#include "play/effects/held_effects.h"
#include "style/effects.h"
#include "style/pieces.h"

using namespace style;

namespace {

// Effects travel between the board and the HUD, and lie over both.
void LiftOverPlay(SceneObject& root) {
    // Reaches just the drawables that exist at the time, so call it after the last one is added.
    for (Drawable* drawable : root.GetAllInChildren<Drawable>(Search::All)) drawable->sortingOrder = 1;
}

Type Outlined(Type type, Color color, float width) {
    type.outlineColor = color;
    type.outlineWidth = width;
    return type;
}

// Shared by both flying letters. It ends with the lift, so a builder must add its own drawables
// before calling it.
void FurnishFlyingLetter(FlyingLetter& effect) {
    effect.backGlow = AddGlow(effect.Object(), {}, 8);
    effect.label = AddLabel(effect.Object(), "", {}, Outlined(Body(), kWhite, 0.08f));
    LiftOverPlay(effect.Object());
}

// The shrink curve is the twelfth power of progress: halfway it has barely begun, at 0.9 it is
// about 28 percent done, and the rest falls in the last tenth.
void BuildFindHiddenLetter(SceneObject& root) {
    auto& effect = root.Add<FindHiddenLetterEffect>();
    effect.trailEffect = root.AddChild("trail");
    effect.trailEffect->Add<Trail>(0.36f, 0.25f).SetColor(kGold.WithAlpha(0.8f));
    effect.arriveEffect = AddSparkles(root, {}, 0.9f).Object();
    // Both start switched off; Play turns the trail on at take-off and the sparkles on at arrival.
    effect.trailEffect->SetActive(false);
    effect.arriveEffect->SetActive(false);
    // The letter stays readable until it is nearly there.
    effect.fontSizeToZeroCurve = [](float progress) { return std::pow(progress, 12.f); };
    FurnishFlyingLetter(effect);
}

void BuildCollectLetter(SceneObject& root) { FurnishFlyingLetter(root.Add<CollectExWordLetterEffect>()); }

void BuildPraise(SceneObject& root) {
    // The first name is a stand-by picture, since Create draws a new one for each use.
    root.Add<PraiseEffect>().image = AddSprite(root, PraiseEffect::praiseNames.front());
    LiftOverPlay(root);
}

void BuildFoundWord(SceneObject& root) {
    root.Add<MarkingSuccessFeedbackEffect>().label =
        AddLabel(root, "", {}, Outlined(Title().Sized(1.25f).Fitted(9), kInk, 0.09f));
    LiftOverPlay(root);
}

void BuildHiddenBonus(SceneObject& root) {
    // The star is a child so that Create can switch it off while the pooled root stays active.
    SceneObject& star = root.AddChild("star");
    AddRays(star, {}, 5);
    AddIcon(star, "icon_star", {}, 1.8f);
    AddSparkles(star, {}, 2);
    Animator& animator = star.Add<Animator>();
    // Lasts 1.3 seconds. The scale is set to zero on each run, so a replay starts like the first.
    // The capture refers to the star object itself, which also carries the animator.
    animator.Define("play", [&star] {
        star.SetLocalScale(0);
        return Sequence(star)
            .Append(star.ScaleTo(1, 0.3f).SetEase(Ease::OutBack))
            .Wait(0.8f)
            .Append(star.ScaleTo(0, 0.2f).SetEase(Ease::InBack));
    });
    root.Add<HiddenBonusEffect>().animator = animator;
    LiftOverPlay(root);
}

void BuildWandSparks(SceneObject& root) {
    Particles& sparks = AddSparkles(root, {}, 1.2f);
    // Keeps the sparks quiet when the pool activates the object; they wait for the effect's Play.
    sparks.settings.playsWhenActivated = false;
    sparks.settings.colors = {kGold, kOrange, kViolet};
    root.Add<WandItemEffect>().effect = sparks;
    LiftOverPlay(root);
}

}  // namespace

void RegisterEffectTemplates() {
    Templates::Register(FindHiddenLetterEffect::kTemplate, BuildFindHiddenLetter);
    Templates::Register(CollectExWordLetterEffect::kTemplate, BuildCollectLetter);
    Templates::Register(PraiseEffect::kTemplate, BuildPraise);
    Templates::Register(MarkingSuccessFeedbackEffect::kTemplate, BuildFoundWord);
    Templates::Register(HiddenBonusEffect::kTemplate, BuildHiddenBonus);
    Templates::Register(WandItemEffect::kTemplate, BuildWandSparks);
}

WarningDuplicateExWord& AddDuplicateWarning(SceneObject& parent, Place at) {
    SceneObject& root = parent.AddChild("duplicateWarning", at);
    const Vec2 band(15, 1.5f);
    // Cuts the contents to the band, so the message slides in and out at its edges.
    root.Add<Clip>(Rect::Around({}, band));
    auto& warning = root.Add<WarningDuplicateExWord>();
    warning.background = AddPill(root, {}, band, kNight);
    warning.background->SetOpacity(0.88f);
    warning.message = AddLabel(root, "You already found this word!", {}, Heading().Light()).Object();
    LiftOverPlay(root);
    // Needs both handles set, because it puts the message and the background in their hidden
    // state.
    warning.Init();
    return warning;
}
