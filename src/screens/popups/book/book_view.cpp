// The hidden-words and extra-words popups, their cells, and the banner that announces a milestone.
#include "data/system_config.h"
#include "engine/scene/templates.h"
#include "screens/popups/book/extra_words_popup_handler.h"
#include "screens/popups/book/hidden_bonus_overlay_handler.h"
#include "screens/popups/book/hidden_words_popup_handler.h"
#include "screens/popups/popup_frame.h"
#include "screens/popups/popup_views.h"

using namespace style;

namespace {

// Two columns of cells take 2 * 4.05 + 0.14 = 8.24 units, which leaves 0.28 free on either side of
// the 8.8 wide list.
const Vec2 kCellSize{4.05f, 0.86f};
constexpr float kCellGap = 0.14f;
constexpr float kListWidth = 8.8f;
constexpr float kRingDiameter = 5.4f;
constexpr float kBarWidth = 8.4f;

// The animation sits on the arc's own object and drives its sprite through `progress`, so several
// arcs on one ring can be moved and faded apart.
AngleAnimation& AddArc(SceneObject& ring, std::string_view sprite) {
    Sprite& arc = AddIcon(ring, sprite, {}, kRingDiameter);
    AngleAnimation& animation = arc.Object().Add<AngleAnimation>();
    animation.progress = arc;
    return animation;
}

// Fills the ring fields that WordListPopup declares, so both popups can use its counting code. The
// label starts empty because ShowCount writes it on opening. The ring is returned so that the
// caller can scale it or lay another arc on it.
SceneObject& AddRing(SceneObject& parent, WordListPopup& popup, Place at, std::string_view picture) {
    SceneObject& ring = parent.AddChild("ring", at);
    AddIcon(ring, "ring_track", {}, kRingDiameter);
    popup.angleAni = AddArc(ring, "ring_fill");
    popup.angleReflection = AddIcon(ring, "ring_reflection", {0, 0, -0.1f}, kRingDiameter).Object();
    AddIcon(ring, picture, {0, 0.5f}, 1.9f);
    popup.countLabel = AddLabel(ring, "", {0, -0.95f, -0.2f}, Title().Sized(0.8f));
    return ring;
}

void AddWordGrid(SceneObject& parent, WordListPopup& popup, float top, float bottom) {
    const Rect area{{-kListWidth / 2, bottom}, {kListWidth / 2, top}};
    AddPlate(parent, area.Center(), area.Size() + Vec2(0, 0.2f));
    popup.scrollArea = AddScrollList(parent, "words", area);
    // CreateCells places the cells from these numbers. The pitch is 4.19 across and 1 down, so the
    // columns stand at x -2.095 and 2.095. Starting half a pitch to the left centres two columns
    // only; another column count needs another start.
    popup.cellHorizontalCount = 2;
    popup.cellGapX = kCellSize.x + kCellGap;
    popup.cellGapY = kCellSize.y + kCellGap;
    popup.cellStartX = -popup.cellGapX / 2;
    popup.cellStartY = -popup.cellGapY / 2;
}

// Builds what CelebrateClaim plays once the coins have flown: sparkles, and a ribbon that pops up,
// stays and fades in 0.35 + 0.9 + 0.3 = 1.55 seconds. The clip is looked up by its name, so "play"
// has to be the same in both places.
Animator& AddClaimCheer(SceneObject& page, Place at) {
    SceneObject& cheer = page.AddChild("hiddenBonus", at);
    Particles& sparkles = AddSparkles(cheer, {}, 2.6f);
    SceneObject& ribbon = cheer.AddChild("ribbon", {0, 0.4f});
    AddPill(ribbon, {}, {7.6f, 1.5f}, kViolet);
    AddLabel(ribbon, "Hidden Bonus!", {0, 0.04f}, Cheer().Sized(0.85f));

    Animator& animator = cheer.Add<Animator>();
    animator.Define("play", [&] {
        sparkles.Play();
        // A finished run leaves the ribbon at opacity 0 and full scale. Without these two lines a
        // second claim would show no ribbon.
        ribbon.SetLocalScale(0);
        ribbon.SetOpacity(1);
        return Sequence(cheer)
            .Append(ribbon.ScaleTo(1, 0.35f).SetEase(Ease::OutBack))
            .Wait(0.9f)
            .Append(ribbon.OpacityTo(0, 0.3f));
    });
    return animator;
}

// Two buttons share one place, and SetClaimLook shows one of them. The collider is handed over
// separately, because the gauge's sequence enables it on its own once the ring is full.
void AddClaimButton(SceneObject& page, HiddenWordsPopupHandler& popup, Place at) {
    ButtonSpec recipe{
        .caption = "CLAIM", .price = std::to_string(SystemConfig::HiddenWordsPopupReward), .hue = Hue::Orange};
    Button& off = AddButton(page, at, recipe);
    off.SetInteractable(false);
    // Set after the dull button was built from the same recipe, so that only the second button has
    // an action.
    recipe.onClick = [&] { popup.OnClickClaim(); };
    popup.claimOff = off.Object();
    popup.claimOn = AddButton(page, at, recipe).Object();
    popup.claimCollider = popup.claimOn->Get<BoxCollider>();
}

void AddGaugePage(SceneObject& page, HiddenWordsPopupHandler& popup) {
    const Vec2 center{0, 2.05f};
    SceneObject& full = page.AddChild("effectFull", center);
    AddRays(full, {}, 8.6f, kGold);
    AddTwinkles(full, {0, 0, -1}, {6.5f, 5.5f});
    popup.effectFull = full;

    SceneObject& ring = AddRing(page, popup, center, "icon_book_open");
    // A second arc on the same ring. It stays at alpha 0 until the gauge is full, then fades in,
    // and a claim winds it back to 0.
    popup.angleAniFull = AddArc(ring, "ring_full");
    popup.centerCoin = ring;
    AddMessage(page, "Every hidden word fills the ring.\nFill it up to claim your coins!", -1.9f);
    AddClaimButton(page, popup, {0, -4.1f});
    popup.hiddenBonus = AddClaimCheer(page, Vec3(center, -2));
}

// The three lists of tab parts grow together, so one index means the same tab in each. The buttons
// are named from kTabNames because OnClickTabButtons finds its tab by that name. They stand at x
// -3.2 and -0.65.
void AddTabs(SceneObject& page, HiddenWordsPopupHandler& popup, float y) {
    const Vec2 size{2.4f, 0.85f};
    for (int tab = 0; const std::string_view name : HiddenWordsPopupHandler::kTabNames) {
        // `tab` is captured by value, since the loop goes on changing it. The button is looked up
        // at the tap, since it joins the list only further down.
        const Button& button = AddBareButton(page, std::string(name), {-3.2f + 2.55f * tab, y}, size,
                                             [&popup, tab] { popup.OnClickTabButtons(*popup.tabButtons[tab]); });
        AddPill(*button.face, {}, size, kMist);
        Label& plainCaption = AddLabel(*button.face, "", {}, Body().Colored(kSoftInk));
        SceneObject& chosen = button.face->AddChild("chosen");
        AddPill(chosen, {}, size, kViolet);
        popup.tabCaptions.push_back({plainCaption, AddLabel(chosen, "", {}, Body().Colored(kWhite))});
        popup.tabButtons.emplace_back(button.Object());
        popup.tabOnImgs.emplace_back(chosen);
        ++tab;
    }
}

void AddMilestones(SceneObject& page, HiddenWordsPopupHandler& popup, float y) {
    popup.progressBar = AddProgressBar(page, {0, y}, {kBarWidth, 0.5f}, Hue::Green);
    popup.progressBar->progressLabel->SetActive(false);
    for (size_t i = 0; i < bonusPoints.size(); ++i) {
        // Maps a word count to a place on the bar: half of MaxHiddenWordCount lands at x 0, the
        // full count at 8.4 * 0.5 = 4.2, the right end. The cast keeps this from being an integer
        // division.
        const float x = kBarWidth * (float(bonusPoints[i]) / SystemConfig::MaxHiddenWordCount - 0.5f);
        AddPill(page, {x, y}, {0.06f, 0.34f}, kWhite.WithAlpha(0.8f));
        AddLabel(page, std::to_string(bonusPoints[i]), {x, y - 0.56f}, Note());
        // The tick belongs to the page and not to the marker in the same spot, so it stays when
        // the marker fades out.
        popup.bonusDoneObjects.emplace_back(AddIcon(page, "icon_done", {x, y + 0.68f}, 0.6f).Object());

        SceneObject& marker = page.AddChild("milestone", {x, y + 0.68f});
        popup.bonusCoinObjects.emplace_back(AddIcon(marker, "icon_coin", {}, 0.76f).Object());
        AddLabel(marker, std::to_string(BookRules::bonusCoins[i]), {0, 0.62f}, Heading().Sized(0.38f));
        popup.bonusPointObjects.emplace_back(marker);
    }
}

void AddBookPage(SceneObject& page, HiddenWordsPopupHandler& popup) {
    AddTabs(page, popup, 4.8f);
    popup.totalWordCountLabel = AddLabel(page, "", {kListWidth / 2 - 0.1f, 4.8f}, Heading().Right());
    AddMilestones(page, popup, 2.55f);
    AddWordGrid(page, popup, 1.4f, -5.3f);
}

// The plate and the icon go back through the references because SetArrow repaints both on a page
// change.
void AddArrow(SceneObject& panel, Place at, std::string name, std::string_view glyph, Handle<Sprite>& plate,
              Handle<Sprite>& icon, Action onClick) {
    SceneObject& face = *AddBareButton(panel, std::move(name), at, Vec2(1.3f), std::move(onClick)).face;
    plate = AddSprite(face, "btn_swipe_on");
    icon = AddIcon(face, glyph, {0, 0.04f}, 0.6f);
}

template <class Cell>
Cell& AddCell(SceneObject& root) {
    Cell& cell = root.Add<Cell>();
    AddPlate(root, {}, kCellSize, kWhite, 0.25f);
    return cell;
}

}  // namespace

void BuildHiddenWordsPopup() {
    auto& popup = AddDialogPopup<HiddenWordsPopupHandler>("HiddenWordsPopup");
    SceneObject& panel =
        AddPopupDialog(popup, {.title = "HIDDEN WORDS", .size = {9.8f, 14.6f}, .hue = Hue::Violet}).panel;

    auto& pager = AddPager<UIScrollPage>(panel, "pages", {0, 0.05f}, {9.6f, 11.1f}, kViolet);
    pager.eventListener = popup.Object();
    pager.pageIconAlign = PAGE_ICON_ALIGN::BOTTOM;
    pager.iconMargin = 6.35f;
    // Pages are numbered in the order they are added, so this order has to agree with the BookPage
    // values, and their number with MAX_PAGE.
    AddGaugePage(pager.AddCustomPage(), popup);
    AddBookPage(pager.AddCustomPage(), popup);
    popup.scrollPage = pager;

    AddArrow(panel, {-1.8f, -6.3f}, "prevPage", "icon_back", popup.prevBtn, popup.prevIcon,
             [&] { popup.OnClickPrevPage(); });
    AddArrow(panel, {1.8f, -6.3f}, "nextPage", "icon_next", popup.nextBtn, popup.nextIcon,
             [&] { popup.OnClickNextPage(); });
    popup.coinCounter = AddPopupCoins(popup);
}

// The ring is scaled from 5.4 to 4.05 units across to leave room for the list. The notice at y
// -3.4 is near the middle of the list, which spans -0.75 to -6.1.
void BuildExtraWordsPopup() {
    auto& popup = AddDialogPopup<ExtraWordsPopupHandler>("ExtraWordsPopup");
    SceneObject& panel = AddPopupDialog(popup, {.title = "EXTRA WORDS", .size = {9.8f, 13.4f}}).panel;
    AddRing(panel, popup, {0, 2.65f}, "icon_jar").SetLocalScale(0.75f);
    AddLabel(panel, "Found in this level", {0, 0}, Heading());
    AddWordGrid(panel, popup, -0.75f, -6.1f);
    popup.emptyNotice = AddLabel(panel, "No extra words yet.", {0, -3.4f}, Body().Colored(kSoftInk)).Object();
}

// The banner starts 2 units above the top anchor, more than half of its 2.2 height, and
// ShowAnimation lowers it to -1.35.
void BuildHiddenBonusOverlay() {
    auto& overlay = AddOverlay<HiddenBonusOverlayHandler>("HiddenBonusOverlay");
    overlay.fromY = 2;
    overlay.toY = -1.35f;
    SceneObject& banner = AddCard(AddAnchor(overlay.Object(), Pivot::Top), {0, overlay.fromY}, {10.5f, 2.2f}).Object();
    overlay.root = banner;
    AddIcon(banner, "icon_book", {-4.15f, 0}, 1.55f);
    // A starting picture, which OnEnterUIOveray swaps for the one of the announced count. A sprite
    // with this name pattern is needed for each count that is announced.
    overlay.collectLabel = AddSprite(banner, "5 Hidden Words_", {-0.45f, 0.35f});
    AddLabel(banner, "A bonus is waiting for you!", {-3.15f, -0.42f}, Note().Left());
    AddButton(banner, {3.75f, 0},
              {.caption = "CHECK", .size = kSmallButton, .onClick = [&] { overlay.OnClickCheck(); }});
}

// Registers both cells under the kTemplate names that the popups pass to CreateCells. The
// extra-words cell leaves checkIcon empty, which Init allows for.
void RegisterBookTemplates() {
    Templates::Register(HiddenWordsListCell::kTemplate, [](SceneObject& root) {
        auto& cell = AddCell<HiddenWordsListCell>(root);
        cell.checkIcon = AddIcon(root, "icon_done", {-1.65f, 0}, 0.5f).Object();
        cell.label = AddLabel(root, "", {-1.25f, 0}, Body().Sized(0.42f).Left().Fitted(3.2f));
    });
    Templates::Register(ExtraWordsListCell::kTemplate, [](SceneObject& root) {
        auto& cell = AddCell<ExtraWordsListCell>(root);
        cell.label = AddLabel(root, "", {}, Body().Fitted(3.8f));
    });
}
