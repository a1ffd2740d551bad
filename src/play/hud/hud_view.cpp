/*
 * Assembles the play screen's controls from style parts and stores handles to them in PlayHud.
 * BuildDescriptionHud and BuildCategoryHud each build a whole HUD: both run BuildCommonParts
 * first, add a sliding root for the item buttons and end with SetButtonIn. An item button is built
 * in a fixed order: AddItemHolder makes its nested objects, SetCore connects the pressable part,
 * and AddOffers adds the price, count, video mark and lock.
 */
#include "play/hud/hud_view.h"

#include "data/system_config.h"
#include "data/wallet/items.h"
#include "play/effects/effects_view.h"
#include "play/marking/marking_view.h"
#include "style/calm_scenery.h"
#include "style/kit.h"
#include "ui/coins/coin_counter.h"

using style::Hue;

namespace {

// In front of the board's card, so that its rim catches none of their presses.
constexpr float kControlsZ = -1;

// The things of which an item button shows one, side by side with whatever else the row holds.
void AddOffers(ItemButton& button, SceneObject& row, int price, const style::Type& type) {
    // Every measure here follows the type size: at 0.5 the side is 0.7, the pills are 1.12 by 0.7
    // and the count has 0.91 to fit into.
    const float side = type.size * 1.4f;
    button.priceRoot = style::AddPrice(row, {}, std::to_string(price), type).root;
    button.countRoot = style::AddPill(row, {}, {side * 1.6f, side}, style::kPaper).Object();
    button.countLabel =
        style::AddLabel(*button.countRoot, "", {}, style::Heading().Sized(type.size).Fitted(side * 1.3f));
    button.rewardVideoMark = style::AddPill(row, {}, {side * 1.6f, side}, style::kPaper).Object();
    style::AddIcon(*button.rewardVideoMark, "icon_video", {}, side * 0.85f);
    button.lock = style::AddIcon(row, "icon_lock", {}, side).Object();
    for (const auto& offer : {button.countRoot, button.rewardVideoMark, button.lock}) offer->SetActive(false);
}

// Three nested objects keep the motions apart: the slot holds the place, the item slides from 0 to
// spentAt relative to it, and the shaker carries the visible button. Sliding therefore leaves the
// given place alone.
ItemButton& AddItemHolder(SceneObject& parent, Place at, const ItemButtonSpec& recipe, Slide::Axis axis) {
    SceneObject& root = parent.AddChild("slot", at).AddChild("item");
    auto& button = root.Add<ItemButton>();
    button.itemId = recipe.itemId;
    button.slide = root.Add<Slide>(axis, 0.f, recipe.spentAt);
    button.shaker = root.AddChild("shaker");
    return button;
}

// Must run before anything uses the button's icon or touch box: AddRoundItemButton resizes the box
// and AddWideItemButton looks up the icon's parent.
void SetCore(ItemButton& button, style::Button& core) {
    button.core = core;
    button.icon = core.icon;
    button.touchBox = core.Object().Get<BoxCollider>();
}

// A disc with its price on a tag below; it leaves to the right.
ItemButton& AddRoundItemButton(SceneObject& parent, Place at, ItemButtonSpec recipe) {
    ItemButton& button = AddItemHolder(parent, at, recipe, Slide::Axis::X);
    SetCore(button, style::AddIconButton(*button.shaker, {},
                                         {.name = recipe.name,
                                          .icon = "icon_" + recipe.name,
                                          .hue = recipe.hue,
                                          .diameter = 1.1f,
                                          .onClick = std::move(recipe.onClick)}));
    Sprite& tag = style::AddPill(*button.core->face, {0, -0.74f}, {1.28f, 0.48f}, style::kNight.WithAlpha(0.85f));
    AddOffers(button, style::AddRow(tag.Object()), recipe.price,
              style::Heading().Sized(style::kSmallestText).Colored(style::kWhite));
    // One box for disc and tag: the disc reaches up to 0.55 and the tag down to -0.98, and a
    // height of 1.56 around -0.21 spans -0.99 to 0.57.
    button.touchBox->size = {1.2f, 1.56f};
    button.touchBox->center = {0, -0.21f};
    return button;
}

WordBook& AddWordBook(SceneObject& parent, const HudActions& actions) {
    auto& book = parent.AddChild("wordBook").Add<WordBook>();
    book.isGaugeFull = actions.isGaugeFull;
    book.hiddenWordGlow = style::AddGlow(book.Object(), {}, 3);
    SceneObject& face = *style::AddBareButton(book.Object(), "book", {}, Vec2(1.2f), actions.onBook).face;
    style::AddDisc(face, {}, 1.2f, style::kGlass);
    book.extraWordBookClosed = style::AddIcon(face, "icon_book", {}, 0.9f);
    book.extraWordBookOpened = style::AddIcon(face, "icon_book_open", {}, 1);
    book.hiddenWordNoticeIcon = style::AddBadge(face, {0.48f, 0.45f}).root;
    book.hiddenWordNoticeIcon->SetActive(false);
    book.Init();
    return book;
}

void BuildCommonParts(PlayHud& hud, const HudActions& actions, const PlayLayout& layout, MarkingDisplaySpec marking) {
    SceneObject& root = hud.Object();
    hud.scenery = style::AddCalmScenery(root);
    hud.clearDim = root.AddChild("clearDim", {0, 0, 40}).Add<Veil>(style::kDim.WithAlpha(0));
    hud.topBar = AddPlayTopBar(root, actions.onPause, actions.onStore);
    hud.marking = AddMarkingDisplay(root, marking);
    // Praise and found words rise from here, and stay clear of the keywords.
    hud.marking->SetLocalY(layout.boardY);
    hud.warningDuplicateExWord = AddDuplicateWarning(root, {0, layout.boardY});

    hud.bookAndJarRoot = root.AddChild("bookAndJar", {0, 0, kControlsZ}).Add<Slide>(Slide::Axis::X, -4.58f, -8.8f);
    hud.book = AddWordBook(hud.bookAndJarRoot->Object(), actions);
    hud.coinJarRoot = hud.bookAndJarRoot->Object().AddChild("coinJarRoot");

    hud.boardTopTr = root.AddChild("boardTop", {0, layout.boardY + PlayLayout::kBoardSide / 2});
    // Keywords below the board leave no card at the top to allow for; otherwise the card's height
    // moves the marker down to the card's lower edge.
    const float cardHeight = layout.hasKeywordsBelow ? 0 : PlayLayout::kKeywordCardHeight;
    hud.upperUiBottomTr = style::AddAnchor(root, Pivot::Top, {0, -layout.keywordCardTop - cardHeight});
    root.Add<FrameLayout>([&hud](Rect) {
        hud.upperUiBottomTr->Get<Anchor>()->Apply();
        hud.OptimizeButtonSize();
    });
}

}  // namespace

// The caller's spentAt is measured from the button's slot along the axis it slides on: x for a
// round button, y for a wide one.
ItemButtonSpec HintSpec(const HudActions& actions, float spentAt) {
    return {"hint", ItemId::kHint, SystemConfig::HintPrice, Hue::Orange, actions.onHint, spentAt};
}

ItemButtonSpec PinwheelSpec(const HudActions& actions, float spentAt) {
    return {"pinwheel", "", SystemConfig::PinwheelPrice, Hue::Violet, actions.onPinwheel, spentAt};
}

TopBar& AddPlayTopBar(SceneObject& parent, Action onPause, Action onStore) {
    const auto frame =
        style::AddTopBar(parent, {.icon = "icon_pause", .buttonName = "pause", .onClick = std::move(onPause)});
    auto& bar = frame.root.Add<TopBar>();
    // The background below is 1.8 high and hangs from the top edge, so a slide of 1.8 takes it
    // just out of view.
    bar.slide = frame.root.Add<Slide>(Slide::Axis::Y, 0.f, 1.8f);
    bar.levelInfoLabel = frame.title;
    // Long titles, such as a bonus level's, shrink in narrow windows to stay clear of the coin counter.
    frame.title.Object().Add<FrameLayout>([title = bar.levelInfoLabel](Rect view) {
        // Only the width limit changes in this copy of the current style, so other settings made
        // on the title since are kept.
        TextStyle type = title->Style();
        type.fitWithin.x = style::TopBarTitleRoom(view);
        title->SetStyle(type);
    });
    bar.upperUiBg = style::AddSprite(frame.root, "UI_topbar", {0, -0.9f, 1}, {100, 1.8f});
    bar.pauseBtnBg = frame.button->plate;
    bar.coinCounter = AddCoinCounter(frame.coinSlot, {}, std::move(onStore));
    bar.coinCounter->Object().SetName("store");
    bar.coinCounterBg = bar.coinCounter->Object().GetInChildren<Sprite>(Search::All);
    for (const auto& plate : {bar.pauseBtnBg, bar.coinCounterBg}) {
        plate->SetColor(style::kWhite);
        plate->borderScale = 1;
    }
    bar.SetSkin(false);
    return bar;
}

CategoryPlate& AddCategoryPlate(SceneObject& parent) {
    // The offset cancels the plate's own resting height: 1.75 above the top edge plus -4 gives
    // -2.25, while the start at -2.9 lies at -1.15, within the top bar's 1.8.
    SceneObject& root = style::AddAnchor(parent, Pivot::Top, {0, -2.25f - CategoryPlate::CATEGORY_END_Y})
                            .AddChild("category", {0, CategoryPlate::CATEGORY_END_Y});
    auto& plate = root.Add<CategoryPlate>();
    plate.categoryInfoBg = style::AddSprite(root, "category_bar");
    // Show sizes the plate at 60 units to a world unit. This factor cancels the sprite's own unit,
    // so 216 units come out 3.6 wide.
    plate.categoryInfoBg->SetLocalScale(kSpriteUnitsPerWorldUnit / CategoryPlate::kPlateUnitsPerWorldUnit);
    SceneObject& contents = root.AddChild("contents");
    plate.categoryInfoContentsRoot = contents;
    plate.categoryInfoIcon = style::AddIcon(contents, "", {-0.04f, 0}, 0.62f);
    plate.categoryInfoLabel =
        style::AddLabel(contents, "", {0.4f, 0}, style::Heading().Sized(0.5f).Light().Left().Fitted(9));
    plate.SetActive(false);
    return plate;
}

ItemButton& AddWideItemButton(SceneObject& parent, Place at, ItemButtonSpec recipe) {
    ItemButton& button = AddItemHolder(parent, at, recipe, Slide::Axis::Y);
    SetCore(button, style::AddButton(*button.shaker, {},
                                     {.name = recipe.name,
                                      .icon = "icon_" + recipe.name,
                                      .hue = recipe.hue,
                                      .size = {3.1f, 1.45f},
                                      .onClick = std::move(recipe.onClick)}));
    // The offers go into the icon's own row, where a round button has a tag for them.
    AddOffers(button, *button.icon->Parent(), recipe.price, style::Heading().Sized(0.5f).On(recipe.hue));
    return button;
}

void BuildDescriptionHud(PlayHud& hud, const HudActions& actions, const PlayLayout& layout, float itemsOutY) {
    BuildCommonParts(hud, actions, layout, {.hasDescription = true, .textWidth = 6.9f});
    // In a tall window the buttons move down by a part of the extra height, and stay near the board.
    SceneObject& anchor = style::AddAnchor(hud.Object(), {0.5f, 0.25f}, {0, 3.85f});
    // At a view height of 15.4 the quarter line lies 3.85 below the centre, the anchor's offset
    // cancels that and the row rests at -6.65. Each further unit of height lowers it by 0.25. No
    // item buttons are added here; itemRoot is the slide to hang them on.
    hud.itemRoot = anchor.AddChild("items", {0, 0, kControlsZ}).Add<Slide>(Slide::Axis::Y, -6.65f, itemsOutY);
    hud.SetButtonIn();
}

void BuildCategoryHud(PlayHud& hud, const HudActions& actions) {
    BuildCommonParts(hud, actions, kClassicLayout, {.hasDescription = false, .textWidth = 3.9f});
    hud.category = AddCategoryPlate(hud.Object());
    constexpr float outX = 8.5f;
    SceneObject& items = hud.Object().AddChild("items", {0, 0, kControlsZ});
    hud.itemRoot = items.Add<Slide>(Slide::Axis::X, 4.54f, outX);
    // Slot and group add up: the hint rests at 4.54 - 1.4 = 3.14 and, once spent, at 11.64, while
    // the group's own slide moves both buttons together.
    hud.hint = AddRoundItemButton(items, {-1.4f, 0.2f}, HintSpec(actions, outX));
    hud.pinwheel = AddRoundItemButton(items, {0, 0.2f}, PinwheelSpec(actions, outX));
    hud.SetButtonIn();
}
