#pragma once

#include "engine/draw/sprite.h"
#include "ui/kits/canvas/scroll_rect.h"

namespace VantorModule {

enum class ITEM_INDICATOR_ALIGN { DISABLE, TOP, BOTTOM };

using ChangeItemEvent = Event<int, AnchoredRect&>;

class IScrollRectSnap {
public:
    virtual ~IScrollRectSnap() = default;

    // The pager now heads for another item.
    virtual void OnChangeItem(int itemIndex, AnchoredRect& item) = 0;
    // Refresh is taking the item in.
    virtual void OnUpdateItem(int itemIndex, AnchoredRect& item) = 0;
};

// Makes the scroll rect of its object, on a canvas, a pager: one child of the content snaps into the middle of the
// view, a quick swipe turns to the next, and a row of icons shows which one it is.
class HorizontalScrollRectSnap final : public Component {
public:
    // Takes in the content's shown children and lays them out. Also done late in the first frame.
    void Refresh();
    // At an end these snap to the current item again.
    void Prev(bool immediately = false) { Step(-1, immediately); }
    void Next(bool immediately = false) { Step(1, immediately); }
    // Throws std::out_of_range.
    void Move(int index, bool immediately = false);

    ITEM_INDICATOR_ALIGN ItemIndicatorAlign() const { return itemIndicatorAlign; }
    void SetItemIndicatorAlign(ITEM_INDICATOR_ALIGN align) { SetForIndicator(itemIndicatorAlign, align); }
    // The gap between two icons.
    float IndicatorInterval() const { return indicatorInterval; }
    void SetIndicatorInterval(float interval) { SetForIndicator(indicatorInterval, interval); }
    // How far the row is moved outwards.
    float IndicatorOffset() const { return indicatorOffset; }
    void SetIndicatorOffset(float offset) { SetForIndicator(indicatorOffset, offset); }

    ChangeItemEvent OnChangeItem;
    // Its IScrollRectSnap hears what the pager does.
    Handle<SceneObject> eventListener;
    // The names of sprites.
    std::string activeIcon, deactiveIcon;
    // Items lie as far apart as the first does from the edge.
    bool useScreenSpacing = false;
    // The share of the remaining way that is covered in a frame.
    float snapSpeed = 0.5f;
    bool useSwipeBySpeed = true;
    // A swipe takes no longer than this, and covers at least that share of the pager's width a second.
    float swipeThresholdTime = 0.2f;
    float swipeSensitivity = 0.3f;

private:
    void OnCreated() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnBeginDrag();
    void OnEndDrag();

    void Step(int direction, bool immediately);
    void SetTargetItem(int index);
    // The content's position that centres the item.
    float PositionOf(int index) const { return items[0]->anchoredPosition.x - items[index]->anchoredPosition.x; }
    int ClosestItem() const;
    bool HasItems();
    IScrollRectSnap* Listener() const { return eventListener ? eventListener->Get<IScrollRectSnap>() : nullptr; }
    ScrollRect& Scroll() const { return Object().GetOrAdd<ScrollRect>(); }

    template <class T>
    void SetForIndicator(T& setting, T value) {
        if (std::exchange(setting, value) != value) RefreshIndicator();
    }
    void RefreshIndicator();
    void UpdateIcons();

    ITEM_INDICATOR_ALIGN itemIndicatorAlign = ITEM_INDICATOR_ALIGN::DISABLE;
    float indicatorInterval = 0, indicatorOffset = 0;
    Handle<AnchoredRect> indicator;
    std::vector<Handle<Sprite>> icons;

    std::vector<Handle<AnchoredRect>> items;
    // None at rest and during a drag.
    std::optional<int> targetItem;
    // The item reported last.
    int lastIndex = 0;
    bool hasHadFirstFrame = false;
    double beginTime = 0;
    float beginPosX = 0;
};

}  // namespace VantorModule
