#include "ui/director/scene_member.h"

#include "engine/scene/collider.h"
#include "engine/widgets/anchors.h"
#include "engine/widgets/touch_item.h"
#include "ui/director/director_state.h"
#include "ui/motion/popup_animation.h"

namespace {

using namespace Scene::Internal;

// Popups get their depth, above these, when they are shown.
constexpr float kScreenDepth = 1;
constexpr float kOverlayDepth = 2;
constexpr float kCurtainZ = -900;

SceneObject& RootFor(MemberKind kind) {
    const auto root = [](const char* name) -> SceneObject& {
        for (SceneObject* found : SceneObject::Roots())
            if (found->Name() == name) return *found;
        return SceneObject::Create(name);
    };
    // The director needs all three, also in an engine scene that has no overlays.
    SceneObject &screens = root(kGameSceneName), &popups = root(kPopupWndName), &overlays = root(kUIOverlayName);
    return kind == MemberKind::Screen ? screens : kind == MemberKind::Overlay ? overlays : popups;
}

}  // namespace

SceneObject& AddSceneMember(MemberKind kind, std::string name) {
    SceneObject& member = RootFor(kind).AddChild(std::move(name));
    member.SetActive(false);

    auto& camera = member.AddChild("cam").Add<Camera>();
    camera.isMain = kind == MemberKind::Screen;
    camera.depth = kind == MemberKind::Overlay ? kOverlayDepth : kScreenDepth;

    auto& curtain = member.AddChild("curtain", {0, 0, kCurtainZ}).Add<BoxCollider>();
    // Or a touch item on the member itself would answer for the curtain too.
    curtain.Object().Add<TouchItem>().SetEnabled(false);
    curtain.Object().Add<FrameLayout>([&curtain, &camera](Rect) { FitCurtain(curtain, camera); });

    if (kind == MemberKind::Dialog) member.Add<PopupAnimation>().cam = camera;
    return member;
}
