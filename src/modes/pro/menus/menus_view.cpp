/*
 * Builds the two menu screens of the pro mode and registers the templates for their groups,
 * packages and level tiles. The screens refer to templates by name only, so
 * RegisterProMenuTemplates has to run before a list creates its first entry.
 */
#include "engine/scene/templates.h"
#include "modes/pro/menus/level_scene_handler.h"
#include "modes/pro/menus/package_scene_handler.h"
#include "modes/pro/pro_views.h"
#include "screens/levels/level_view.h"
#include "screens/packages/package_view.h"
#include "ui/director/scene_member.h"

using namespace ProMode;

namespace {

// Screens and registration share these names, so a change here reaches both.
constexpr char kGroupTemplate[] = "PMGroupWidget";
constexpr char kPackageTemplate[] = "PMPackageWidget";
constexpr char kLevelTemplate[] = "PMLevelWidget";

// A description may need two lines.
void BuildDescribedTile(SceneObject& root) {
    auto& tile = root.Add<PMLevelWidget>();
    BuildLevelTile(tile);
    tile.sp_nameLabel->SetFontSize(0.36f);
    tile.sp_nameLabel->SetLocalY(-0.51f);
    // BuildLevelTile has already given the label its style. It is copied and changed only in fit,
    // wrapping and line height, so the rest still follows the common tile.
    style::Type description = style::Type{tile.sp_hiddenLabel->Style()}.Fitted(0).Wrapped(2.65f);
    description.lineHeight = 0.95f;
    tile.sp_hiddenLabel->SetStyle(description);
    tile.sp_hiddenLabel->SetLocalY(-1.02f);
}

}  // namespace

void BuildPMPackageScene() {
    auto& handler = AddScreen<PMPackageSceneHandler>("PMPackageScene");
    BuildPackageList(handler, "Pro Mode");
    AddPackagePage<PMPackageScenePage>(handler).groupTemplate = kGroupTemplate;
    // There is a single page, so there is nothing to drag to. BuildPackageList has to come first,
    // as it provides the scroll page.
    handler.scrollPage->Object().Get<ScrollArea>()->allowsDrag = false;
}

void BuildPMLevelScene() {
    auto& handler = AddScreen<PMLevelSceneHandler>("PMLevelScene");
    style::AddScenery(handler.Object());
    BuildLevelList(handler, kLevelTemplate);
}

void RegisterProMenuTemplates() {
    // A group is given the name of the package template, not the widget type, and can so create
    // its packages itself.
    Templates::Register(kGroupTemplate,
                        [](SceneObject& root) { BuildGroupWidget(root.Add<PMGroupWidget>(), kPackageTemplate); });
    Templates::Register(kPackageTemplate, [](SceneObject& root) { BuildPackageWidget(root.Add<PMPackageWidget>()); });
    Templates::Register(kLevelTemplate, BuildDescribedTile);
}
