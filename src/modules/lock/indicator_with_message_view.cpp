#include "engine/draw/sprite.h"
#include "engine/scene/collider.h"
#include "modules/lock/indicator_with_message.h"

namespace {

SceneObject& AddSpinner(SceneObject& parent) {
    SceneObject& spinner = parent.AddChild("indicator", {0, 0.7f, -1});
    spinner.Add<Sprite>("spinner", Vec2(1.8f));
    spinner.RotateTo(-360, 1).SetEase(Ease::Linear).Loops(Tween::kForever).IgnoreTimeScale();
    return spinner;
}

}  // namespace

IndicatorWithMessage& IndicatorWithMessage::Create() {
    const Building building;
    SceneObject& root = SceneObject::Create("IndicatorWithMessage");
    root.KeepAcrossScenes();
    root.SetActive(false);
    root.AddChild("cam").Add<Camera>().depth = kDepth;
    root.AddChild("boxCollider").Add<BoxCollider>(Vec2(1000));

    auto& view = root.Add<IndicatorWithMessage>();
    view.curtain = root.AddChild("curtain").Add<Veil>();
    view.indicator = AddSpinner(root);
    view.message = root.AddChild("message", {0, -1.1f, -1}).Add<Label>("", TextStyle{.size = 0.6f, .wrapWidth = 9});
    return view;
}
