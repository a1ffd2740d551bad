/*
 * Pages through the children of a scroll rect's content. Refresh collects the items and sets
 * margins that centre the first and last one, while the ScrollRect moves the content freely under
 * the pointer. When a drag ends, a swipe or the closest item decides the target, and OnFrame then
 * eases the content towards it until it arrives. SetTargetItem is the common way to a new target,
 * and it reports a change of item to the icons, the event and the listener.
 */
#include "ui/kits/horizontal_scroll_rect_snap.h"

#include <ranges>

#include "engine/input/input.h"
#include "engine/time/clock.h"
#include "ui/kits/canvas/canvas.h"
#include "ui/kits/canvas/layout_group.h"

namespace VantorModule {
namespace {

// In the canvas's units.
constexpr float kCloseEnough = 1;

// On a canvas, a picture's own pixels are the units.
Vec2 NativeSize(std::string_view sprite) {
    const SpriteInfo* info = SpriteInfo::Find(sprite);
    return info ? info->size * kSpriteUnitsPerWorldUnit : Vec2(0);
}

}  // namespace

void HorizontalScrollRectSnap::OnCreated() {
    subscriptions += Scroll().beginDrag.Subscribe([this] { OnBeginDrag(); });
    // Prev, Next or Move may set a target during a drag; it is dropped here so that OnFrame does
    // not pull against the pointer.
    subscriptions += Scroll().drag.Subscribe([this] { targetItem.reset(); });
    subscriptions += Scroll().endDrag.Subscribe([this] { OnEndDrag(); });
}

void HorizontalScrollRectSnap::OnLateFrame() {
    if (!std::exchange(hasHadFirstFrame, true)) Refresh();
}

void HorizontalScrollRectSnap::Refresh() {
    ScrollRect& scroll = Scroll();
    if (!scroll.content) return;
    AnchoredRect& content = *scroll.content;
    // Anchored to the left edge over the full height, with the pivot on the left, the content has
    // its start at x = 0 and PositionOf can be used as its position directly.
    content.anchorMin = Pivot::BottomLeft;
    content.anchorMax = Pivot::TopLeft;
    content.pivot = Pivot::Left;
    content.anchoredPosition = content.extraSize = {0, 0};
    // The area's own limits and gliding are switched off, since OnFrame decides where the content
    // comes to rest.
    scroll.isUnrestricted = true;
    scroll.inertia = false;

    auto& layout = content.Object().GetOrAdd<LayoutGroup>();
    layout.controlsChildSize = false;
    layout.fitsToChildren = true;
    items.clear();
    for (AnchoredRect* item : layout.Items()) {
        // The listener is called before the item is added, so the count is the item's index, and
        // before the layout, so a size it sets is still taken into account.
        if (Listener()) Listener()->OnUpdateItem(std::ssize(items), *item);
        items.emplace_back(item);
    }
    // An empty optional compares less than a number, so having no target passes through here
    // unchanged.
    if (targetItem >= std::ssize(items)) targetItem.reset();

    if (!items.empty()) {
        // A view of 1080 and a first item of 800 give a margin of 140, which centres that item at
        // content position 0. Truncation keeps the margins whole.
        layout.startMargin = std::trunc((scroll.ViewSize().x - items.front()->Size().x) / 2);
        layout.endMargin = std::trunc((scroll.ViewSize().x - items.back()->Size().x) / 2);
        if (useScreenSpacing) layout.spacing = layout.startMargin;
    }
    layout.Apply();
    RefreshIndicator();
}

bool HorizontalScrollRectSnap::HasItems() {
    // An item that has gone leaves an empty handle. Refreshing here lets the callers dereference
    // the items, but it also puts the content back to its start.
    if (std::ranges::count(items, Handle<AnchoredRect>()) > 0) Refresh();
    return Scroll().content && !items.empty();
}

void HorizontalScrollRectSnap::OnFrame() {
    if (!HasItems() || !targetItem) return;
    AnchoredRect& content = *Scroll().content;
    const float x = content.anchoredPosition.x, goal = PositionOf(*targetItem);
    // Easing covers a share of the way and would only approach the goal, so the last unit is
    // jumped.
    if (std::abs(x - goal) < kCloseEnough) {
        content.anchoredPosition = {goal, 0};
        targetItem.reset();
        return;
    }
    // Content that was pulled past an end comes back to it first.
    const float rightEnd = Scroll().ViewSize().x - content.Size().x;
    // Here x > 0 is past the left end and x < rightEnd past the right one. With rightEnd at -1880
    // and a goal of -940, content at -2000 heads for -1880 first. Taking the smaller of the two
    // lets a goal slightly beyond the right end still be reached.
    const float heading = x > kCloseEnough ? 0 : x < std::min(rightEnd, goal) - kCloseEnough ? rightEnd : goal;
    // At a speed of 0.5, content at -100 with a goal of -940 moves to -520. The clamp prevents
    // overshooting and moving away from the goal.
    content.anchoredPosition = {glm::mix(x, heading, std::clamp(snapSpeed, 0.f, 1.f)), 0};
}

void HorizontalScrollRectSnap::OnBeginDrag() {
    targetItem.reset();
    beginTime = Time::Now();
    beginPosX = Input::PointerPosition().x;
}

void HorizontalScrollRectSnap::OnEndDrag() {
    if (!HasItems()) return;
    const double elapsed = Time::Now() - beginTime;
    const float leftwards = beginPosX - Input::PointerPosition().x;
    const float leastSpeed = Object().GetOrAdd<AnchoredRect>().Size().x * swipeSensitivity;
    // A pager 1000 wide with a sensitivity of 0.3 asks for 300 a second, so a swipe of 0.1 seconds
    // must cover 30. The test for zero matters when no time has elapsed, as the required distance
    // is then 0 too.
    const bool isSwipe = useSwipeBySpeed && elapsed <= swipeThresholdTime && leftwards != 0 &&
                         std::abs(leftwards) >= leastSpeed * elapsed;
    if (!isSwipe) return SetTargetItem(ClosestItem());
    leftwards < 0 ? Prev() : Next();
}

void HorizontalScrollRectSnap::Step(int direction, bool immediately) {
    if (!HasItems()) return;
    // Counting from the target lets two quick calls of Next advance by two items, although the
    // content has hardly moved.
    const int current = targetItem ? *targetItem : ClosestItem(), neighbour = current + direction;
    if (neighbour >= 0 && neighbour < std::ssize(items))
        Move(neighbour, immediately);
    else
        SetTargetItem(current);
}

void HorizontalScrollRectSnap::Move(int index, bool immediately) {
    if (!HasItems() || index < 0 || index >= std::ssize(items)) throw std::out_of_range("index");
    // With the content already in place, the next OnFrame finds it close enough and clears the
    // target.
    if (immediately) Scroll().content->anchoredPosition = {PositionOf(index), 0};
    SetTargetItem(index);
}

int HorizontalScrollRectSnap::ClosestItem() const {
    const float x = Scroll().content->anchoredPosition.x;
    int closest = 0;
    // The strict comparison gives a tie to the lower index.
    for (int index = 1; index < static_cast<int>(items.size()); ++index)
        if (std::abs(x - PositionOf(index)) < std::abs(x - PositionOf(closest))) closest = index;
    return closest;
}

void HorizontalScrollRectSnap::SetTargetItem(int index) {
    // The target is set even if the item was already reported, so content dragged a little snaps
    // back without another event.
    targetItem = index;
    if (std::exchange(lastIndex, index) == index) return;
    UpdateIcons();
    AnchoredRect& item = *items[index];
    OnChangeItem.Raise(index, item);
    if (Listener()) Listener()->OnChangeItem(index, item);
}

void HorizontalScrollRectSnap::RefreshIndicator() {
    const bool isShown = itemIndicatorAlign != ITEM_INDICATOR_ALIGN::DISABLE && !items.empty();
    // The row is created when first needed and afterwards hidden instead of destroyed.
    if (isShown && !indicator) indicator = AddRect(Object(), "Indicator");
    if (indicator) indicator->SetActive(isShown);
    if (!isShown) return;

    const Vec2 size = NativeSize(deactiveIcon);
    const bool isOnTop = itemIndicatorAlign == ITEM_INDICATOR_ALIGN::TOP;
    // An icon 20 high lies just inside the edge at an offset of 0, with its centre 10 inwards; an
    // offset of 30 puts the centre 20 outside.
    const float inwards = size.y / 2 - indicatorOffset;
    indicator->anchorMin = indicator->anchorMax = isOnTop ? Pivot::Top : Pivot::Bottom;
    indicator->anchoredPosition = {0, isOnTop ? -inwards : inwards};

    while (icons.size() < items.size()) icons.emplace_back(AddRect(indicator->Object(), "Icon").Object().Add<Sprite>());
    const float left = -size.x * (items.size() - 1) / 2;
    for (size_t i = 0; i < icons.size(); ++i) {
        // Icons beyond the number of items stay hidden for reuse when items are added again.
        icons[i]->SetActive(i < items.size());
        auto& rect = icons[i]->Object().GetOrAdd<AnchoredRect>();
        rect.extraSize = size;
        rect.anchoredPosition = {left + (size.x + indicatorInterval) * i, 0};
    }
    UpdateIcons();
    indicator->Apply();
}

void HorizontalScrollRectSnap::UpdateIcons() {
    for (int i = 0; i < std::ssize(icons); ++i) icons[i]->SetSprite(i == lastIndex ? activeIcon : deactiveIcon);
}

}  // namespace VantorModule
