#pragma once

#include "engine/draw/sprite.h"
#include "engine/widgets/scroll_area.h"

// A thin bar at the right edge of the view that shows while a vertical list moves.
class UIScrollbarExt final : public Component {
public:
    // For a list whose content hangs from the top of its visible area. The bar follows the list by itself.
    static UIScrollbarExt& AddTo(ScrollArea& list);

    void InitScrollBar(float visibleAreaLength, float contentLength);
    void UpdateScrollBar(float visibleAreaLength, float contentLength);
    void AnimateShow();
    void AnimateHide();

    Color matColor = Color::Clear();

private:
    void OnLateFrame() override;
    void PlaceBar();
    Tween FadeTo(Color color, float duration);

    Handle<ScrollArea> area;
    Handle<Sprite> thumb;
    float width = 0;
    float trackLength = 0;
    float thumbLength = 0;
    bool isShown = false;
    Tween fade;
};
