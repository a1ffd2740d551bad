/*
 * Builds the pieces that several menu screens have in common and stores their handles in the
 * handler. AddListHeader puts the top bar and book button together with the list screens' own
 * tools, and AddMenuList fills the space left below. The two are placed independently, so the
 * heights here must be kept in step.
 */
#include "screens/menu/menu_view.h"

#include "engine/widgets/anchors.h"
#include "modules/kit/banner_anchor.h"
#include "ui/sprites/ui_scrollbar_ext.h"

using namespace style;

namespace {

constexpr float kToolsY = -2.3f;
constexpr float kListTop = 3.05f;
constexpr float kMargin = 0.38f;
// In front of the pager, which takes presses all over the view.
constexpr float kHeaderZ = -10;

}  // namespace

TopBar AddMenuTopBar(MenuScreenHandler& handler, TopBarSpec recipe) {
    const TopBar bar = AddTopBar(handler.Object(), std::move(recipe));
    handler.coinCounter = AddCoinCounter(bar.coinSlot, {}, [&handler] { handler.OnClickStore(); });

    Sprite& holly = AddIcon(bar.coinSlot, "holly", {kCoinPlateSize.x / 2 - 0.1f, 0.42f, -1}, 0.8f);
    // Hidden until SetTheme shows it, which it can do because the sprite joins the handler's list.
    holly.SetActive(false);
    handler.tm_chr_Objects.emplace_back(holly.Object());
    return bar;
}

Button& AddBookButton(MenuScreenHandler& handler, SceneObject& parent, Place at, float diameter) {
    Button& book = AddIconButton(
        parent, at,
        {.name = "book", .icon = "icon_book", .diameter = diameter, .onClick = [&handler] { handler.OnClickBook(); }});
    // The offset grows with the button: a diameter of 1.45 puts the badge 0.551 from the middle.
    handler.hiddenWordNoticeIcon = AddBadge(*book.face, Vec2(diameter * 0.38f)).root;
    return book;
}

ListHeader AddListHeader(ListScreenHandler& handler, std::string title) {
    const auto bar = AddMenuTopBar(handler, {.title = std::move(title), .onClick = [&] { handler.OnClickBackBtn(); }});
    bar.root.SetLocalZ(kHeaderZ);

    // Hung from a corner, so that the tools keep to the window's edge at any width.
    SceneObject& tools =
        AddAnchor(handler.Object(), Pivot::TopLeft, {kMargin, kToolsY}).AddChild("tools", {0, 0, kHeaderZ});
    AddBookButton(handler, tools, {0.55f, 0}, 1.1f);
    handler.quickHolidayMissionImageTr =
        AddIconButton(
            tools, {1.9f, 0},
            {.name = "calendar", .icon = "icon_calendar", .onClick = [&] { handler.OnClickQuickHolidayMission(); }})
            .Object();

    SceneObject& end =
        AddAnchor(handler.Object(), Pivot::TopRight, {-kMargin, kToolsY}).AddChild("toolsEnd", {0, 0, kHeaderZ});
    handler.hiddenWordsInfos = end.AddChild("bookProgress", {-2.4f, 0});
    // Half of 4.8 is 2.4, the distance its parent is moved left, so the bar's right end meets the
    // margin.
    handler.progressBar = AddProgressBar(*handler.hiddenWordsInfos, {}, {4.8f, 0.72f}, Hue::Violet);
    AddIcon(*handler.hiddenWordsInfos, "icon_book_open", {-2.55f, 0}, 0.95f);
    return {bar.title, end};
}

ScrollArea& AddMenuList(SceneObject& parent) {
    ScrollArea& list = AddScrollList(parent, "list", {});
    // Beside the cards it lies on the scenery.
    if (UIScrollbarExt* bar = UIScrollbarExt::Of(list)) bar->shade = kPaper.WithAlpha(0.6f);
    // The list gets no area when it is made; this layout sets it from the frame. Heights from -10
    // to 10 without a banner give a list from -10 to 6.95.
    list.Object().Add<FrameLayout>([&list](Rect frame) {
        const float bottom = frame.min.y + (BannerAnchor::BannerActive() ? kBannerHeight : 0);
        SetListArea(list, {{-frame.Width() / 2, bottom}, {frame.Width() / 2, frame.max.y - kListTop}});
    });
    return list;
}
