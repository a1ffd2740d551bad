#include "engine/scene/templates.h"
#include "modes/pro/menus/level_scene_handler.h"
#include "modes/pro/menus/package_scene_handler.h"
#include "modes/pro/pro_views.h"
#include "screens/levels/level_view.h"
#include "screens/packages/package_view.h"
#include "ui/director/scene_member.h"

using namespace ProMode;

namespace {

constexpr char kGroupTemplate[] = "PMGroupWidget";
constexpr char kPackageTemplate[] = "PMPackageWidget";
constexpr char kLevelTemplate[] = "PMLevelWidget";

}  // namespace

void BuildPMPackageScene() {
    auto& handler = AddScreen<PMPackageSceneHandler>("PMPackageScene");
    BuildPackageList(handler, "Pro Mode");
    AddPackagePage<PMPackageScenePage>(handler).groupTemplate = kGroupTemplate;
    handler.scrollPage->Object().Get<ScrollArea>()->allowsDrag = false;
}

void BuildPMLevelScene() {
    auto& handler = AddScreen<PMLevelSceneHandler>("PMLevelScene");
    style::AddScenery(handler.Object());
    BuildLevelList(handler, kLevelTemplate);
}

void RegisterProMenuTemplates() {
    Templates::Register(kGroupTemplate,
                        [](SceneObject& root) { BuildGroupWidget(root.Add<PMGroupWidget>(), kPackageTemplate); });
    Templates::Register(kPackageTemplate, [](SceneObject& root) { BuildPackageWidget(root.Add<PMPackageWidget>()); });
    Templates::Register(kLevelTemplate, [](SceneObject& root) { BuildLevelTile(root.Add<PMLevelWidget>()); });
}
