/*
 * Builds the level screen and the tile template that fills it. The empty texts and pictures and
 * the card's height of 1 are placeholders, which LevelListHandler sets on entering and LevelTile
 * on Init. RegisterLevelTemplate has to run before the screen takes its tiles, under the name that
 * BuildLevelScene passes.
 */
#include "screens/levels/level_view.h"

#include "engine/scene/templates.h"
#include "screens/levels/level_scene_handler.h"
#include "screens/menu/menu_view.h"
#include "screens/menu_views.h"
#include "ui/director/scene_member.h"

using namespace style;

namespace {

// Three tiles span 2 * 3.15 + 2.9 = 9.2, which leaves 0.45 on each side.
constexpr float kCardWidth = 10.1f;
const Vec2 kTileSize{2.9f, 3};
constexpr Color kSecondLineGold{1, 0.796f, 0.133f, 1};

}  // namespace

void BuildLevelList(LevelListHandler& handler, std::string levelTemplate) {
    handler.levelTemplate = std::move(levelTemplate);
    handler.scrollArea = AddMenuList(handler.Object());
    handler.packageLabel = AddListHeader(handler, "").title;

    SceneObject& content = *handler.scrollArea->content;
    handler.card = AddCard(content, {}, {kCardWidth, 1});
    // Can stand at a fixed height because FitCardToRows keeps the card's top at -0.455 for any
    // number of rows and grows it downward.
    SceneObject& topEdge = content.AddChild("topEdge", {0, -0.95f, -1});
    handler.tm_chr_Objects.emplace_back(AddSnowCap(topEdge, {kCardWidth, 1}));
}

void BuildLevelTile(LevelTile& tile) {
    tile.button = AddBareButton(tile.Object(), "level", {}, kTileSize, [&tile] { tile.OnClick(); });
    SceneObject& face = *tile.button->face;
    tile.bgImage = AddSprite(face, "btn_level", {}, kTileSize);

    const Vec2 picture{0, 0.52f};
    tile.flareEffect = AddRays(face, picture, 2.7f, kWhite.WithAlpha(0.8f)).Object();
    tile.categoryIcon = AddIcon(face, "", picture, 1.15f);
    tile.pointedAt = tile.categoryIcon->Object();

    const Type name = Heading().Sized(0.5f).Light();
    // ShowLevel shows either this label or the two-line root below, depending on whether there is
    // a second line.
    tile.normal_nameLabel = AddLabel(face, "", {0, -0.78f}, name.Wrapped(2.5f));
    tile.sp_Root = face.AddChild("twoLines");
    tile.sp_nameLabel = AddLabel(*tile.sp_Root, "", {0, -0.56f}, name.Sized(0.46f));
    tile.sp_hiddenLabel =
        AddLabel(*tile.sp_Root, "", {0, -1.02f}, name.Sized(kSmallestText).Colored(kSecondLineGold).Fitted(2.6f));
    tile.stateIcon = AddIcon(face, "icon_lock", {1.05f, 1.1f}, 0.64f);
}

void BuildLevelScene() {
    auto& handler = AddScreen<LevelSceneHandler>("LevelScene");
    handler.scenery = AddScenery(handler.Object());
    BuildLevelList(handler, "LevelWidget");
}

void RegisterLevelTemplate() {
    // The component comes first, since BuildLevelTile stores the parts in its handles.
    Templates::Register("LevelWidget", [](SceneObject& root) { BuildLevelTile(root.Add<LevelWidget>()); });
}
