#pragma once

#include <optional>

#include "engine/draw/sprite.h"
#include "engine/widgets/scroll_area.h"
#include "style/palette.h"

// A thin bar at the right edge of a vertical list that shows while the list moves, where it has more than it shows.
// It takes no input: presses and drags go to the list below it.
class UIScrollbarExt final : public Component {
public:
    // For a vertical list whose content hangs from the top of its visible area. The bar follows the list by itself.
    static UIScrollbarExt& AddTo(ScrollArea& list);
    // The bar that AddTo gave the list, if any.
    static UIScrollbarExt* Of(const ScrollArea& list);

    void InitScrollBar(float visibleAreaLength, float contentLength);
    void UpdateScrollBar(float visibleAreaLength, float contentLength);
    void AnimateShow();
    void AnimateHide();

    // The colour it shows in: ink, for a list on paper.
    Color shade = style::kInk.WithAlpha(0.5f);
    Color matColor = Color::Clear();

private:
    void OnLateFrame() override;
    void PlaceBar();
    // In the world, of the stretch that the bar runs down.
    std::optional<Vec2> TopRight() const;
    Tween FadeTo(Color color, float duration);

    Handle<ScrollArea> area;
    Handle<Sprite> thumb;
    // In the world.
    float width = 0;
    // Along the list.
    float trackLength = 0;
    float thumbLength = 0;
    float lastOffset = 0;
    bool isShown = false;
    Tween show, hide;
};
