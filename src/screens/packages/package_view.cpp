/*
 * Builds the package screen's objects and stores them in the handles that the handlers and widgets
 * work with. BuildPackageScene makes the common list first, hangs two pages into its pager, and
 * then adds the dusk and the arrows that need the pager's scroll area and the header. Cards and
 * rows are not made along with the scene: they are registered as templates by name, and their
 * empty labels and icons are filled once a widget is set up for its data.
 */
#include "screens/packages/package_view.h"

#include "engine/scene/clip.h"
#include "engine/scene/templates.h"
#include "screens/ceremonies/ceremony_view.h"
#include "screens/menu_views.h"
#include "screens/packages/package_scene_handler.h"
#include "style/button_tween.h"
#include "ui/director/scene_member.h"

using namespace style;

namespace {

constexpr float kCardWidth = 10.1f;
const Vec2 kRowSize{9.5f, 1.62f};

// Dusk falls as the hard page is pulled in.
void AddDusk(PackageSceneHandler& handler) {
    SceneObject& dusk = handler.Object().AddChild("dusk", {0, 0, -10});
    AddScenery(dusk, Backdrop::Dusk);
    // Off from the start, because the callback below first sets it when the pager scrolls.
    dusk.SetActive(false);
    // The scroll area is dereferenced right here, so the handler's handle must be filled before
    // this function is called.
    handler.scrollArea->scrolled.Subscribe(dusk, [&dusk, &area = *handler.scrollArea] {
        // A value of 0.3 shows the dusk at opacity 0.3, and from 1 on it stays at 1. At 0 or below
        // the object is switched off altogether.
        dusk.SetActive(area.Value() > 0);
        dusk.SetOpacity(std::min(area.Value(), 1.f));
    });
}

void AddPageButtons(PackageSceneHandler& handler, SceneObject& toolsEnd) {
    const Action next = [&] { handler.OnClickNextPage(); };
    // The guide slides out of this window, towards the arrow.
    SceneObject& window = toolsEnd.AddChild("guideWindow", {-2.75f, 0});
    // The window reaches 1.6 to either side and the button 1.5. When the handler moves the button
    // by 4, its left edge lies at 2.5, so nothing of it is left to see.
    window.Add<Clip>(Rect::Around({}, {3.2f, 1.4f}));
    handler.hardModeGuideButton =
        AddButton(window, {}, {.caption = "Extreme", .hue = Hue::Burgundy, .size = {3, 1.05f}, .onClick = next})
            .Object();

    // The two page buttons may overlap, since SetButton shows one at most: "Normal" is 3.2 wide
    // around -1.6 and so covers the arrow's place too.
    const Vec2 arrow{-0.55f, 0};
    handler.nextPageButton =
        AddIconButton(toolsEnd, arrow, {.name = "next", .icon = "icon_next", .hue = Hue::Burgundy, .onClick = next})
            .Object();
    handler.prevPageButton = AddButton(toolsEnd, {-1.6f, 0, -1},
                                       {.caption = "Normal",
                                        .icon = "icon_back",
                                        .hue = Hue::Blue,
                                        .size = {3.2f, 1.05f},
                                        .onClick = [&] { handler.OnClickPrevPage(); }})
                                 .Object();
}

// Returns the pill with its label as a child, so that switching this one object shows or hides the
// whole tag.
SceneObject& AddTag(SceneObject& parent, Place at, float width, std::string text, Color color, Color ink) {
    SceneObject& tag = AddPill(parent, at, {width, 0.62f}, color).Object();
    AddLabel(tag, std::move(text), {}, Heading().Sized(kSmallestText).Colored(ink));
    return tag;
}

}  // namespace

ListHeader BuildPackageList(PackageListHandler& handler, std::string title) {
    SceneObject& root = handler.Object();
    AddScenery(root);
    // Larger than any window: the pages are as wide as the view.
    handler.scrollPage = AddPager<UIScrollPage>(root, "pages", {}, Vec2(200));
    // Page changes go to the root object, which carries the handler and its OnChangedPage.
    handler.scrollPage->eventListener = root;

    const ListHeader header = AddListHeader(handler, std::move(title));
    handler.groupClear = AddGroupClearAnimation(root);
    // Dereferences the handler's coin counter, which must be set by now; keep this after the
    // header.
    handler.hiddenWordsCollect = AddHiddenWordsCollectAnimation(root, *handler.coinCounter);
    return header;
}

void BuildGroupWidget(GroupWidget& widget, std::string packageTemplate) {
    SceneObject& root = widget.Object();
    widget.packageTemplate = std::move(packageTemplate);
    widget.card = AddCard(root, {}, {kCardWidth, 1});

    // The roof's top edge lies at kHeadRoom above the card's origin, so its centre is half a
    // height lower. A head room of 1.5 and a height of 2 would put the centre at 0.5.
    const Vec2 roofSize{kCardWidth, kHeaderHeight};
    widget.roof =
        AddSprite(root, HueSprite("header", Hue::Blue), {0, GroupWidget::kHeadRoom - roofSize.y / 2}, roofSize);
    SceneObject& roof = widget.roof->Object();
    const Trims trims = AddTrims(roof, roofSize);
    widget.tm_chr_Objects = trims.christmas;
    widget.tm_nor_Objects = trims.normal;

    // A width of 5.6 reaches 2.8 to either side of the centre, short of the "HARD" tag, which
    // begins at -3.2, and of the "NEW!" tag, which begins at 3.2.
    widget.nameLabel = AddLabel(roof, "", {}, Title().Sized(0.6f).Fitted(5.6f));
    widget.groupIcon = AddIcon(roof, "", {}, 0.9f);
    widget.hardMark = AddTag(roof, {-3.9f, -0.03f}, 1.4f, "HARD", kGold, kBurgundy);
    widget.clearBadge = AddIcon(roof, "icon_medal_gold", {4.15f, -0.05f, -1}, kClearBadgeSide);
    widget.newCategoryMessage = AddTag(roof, {3.95f, -0.03f, -1}, 1.5f, "NEW!", kRed, kWhite);
}

void BuildPackageWidget(PackageWidget& widget) {
    widget.button = AddBareButton(widget.Object(), "package", {}, kRowSize, [&widget] { widget.OnClick(); });
    // The row's parts hang from the face, not from the widget, so that they shrink together to
    // 0.97 under a press.
    SceneObject& face = *widget.button->face;
    face.Get<ButtonTween>()->onDownScale = Vec3(0.97f);
    widget.bgImage = AddPlate(face, {}, kRowSize);

    const Vec2 picture{-3.85f, 0};
    // Disc, medal and picture share one centre. ShowState shows either the disc or the medal, and
    // the picture lies on whichever is there.
    widget.disc = AddDisc(face, picture, 1.25f);
    widget.medal = AddIcon(face, "rosette", picture, 1.5f);
    widget.medalCore = AddIcon(face, "", picture, 0.8f);
    widget.nameLabel = AddLabel(face, "", {-2.9f, 0}, Heading().Left().Fitted(4.2f));
    widget.progressLabel = AddLabel(face, "", {-2.9f, -0.35f}, Note().Sized(0.38f).Left());

    // The state icon and the play tag share the right end, as an open row shows the tag and any
    // other row the icon. The price stands further left because a locked hard row shows it beside
    // the lock.
    widget.stateIcon = AddIcon(face, "icon_lock", {3.95f, 0}, 0.8f);
    Sprite& play = AddSprite(face, HueSprite("btn", Hue::Green, "_small"), {3.35f, 0}, {2.2f, 1.05f});
    widget.playTag = play.Object();
    widget.pointedAt = AddLabel(play.Object(), "PLAY", {0, 0.04f}, Heading().Sized(0.44f).On(Hue::Green)).Object();
    const style::Price price = AddPrice(face, {2.45f, 0}, "0", Heading().Sized(0.48f));
    widget.priceRoot = price.root;
    widget.priceLabel = price.amount;
}

void BuildPackageScene() {
    auto& handler = AddScreen<PackageSceneHandler>("PackageScene");
    const ListHeader header = BuildPackageList(handler, "Packages");
    // The order fixes the page numbers: the normal page is 0 and the hard one 1, which PageFor and
    // the handler's buttons count on.
    AddPackagePage<PackageScenePage>(handler);
    AddPackagePage<HardPackageScenePage>(handler);
    // The pager's own scroll area, which moves sideways between pages, not the list inside a page.
    // AddDusk needs it next.
    handler.scrollArea = handler.scrollPage->Object().Get<ScrollArea>();
    AddDusk(handler);
    AddPageButtons(handler, header.toolsEnd);
}

// The names are keys: "GroupWidget" is what a page's groupTemplate holds by default, and
// "PackageWidget" is handed to the card for its rows. A change of name must be made in both
// places.
void RegisterPackageTemplates() {
    Templates::Register("GroupWidget",
                        [](SceneObject& root) { BuildGroupWidget(root.Add<GroupWidget>(), "PackageWidget"); });
    Templates::Register("PackageWidget", [](SceneObject& root) { BuildPackageWidget(root.Add<PackageWidget>()); });
}
