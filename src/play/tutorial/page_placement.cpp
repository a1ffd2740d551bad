/*
 * Chooses among a few candidate heights: the wished one and, for each box, the ones just above and
 * just below it.
 */
#include "play/tutorial/page_placement.h"

#include <algorithm>
#include <vector>

namespace {

constexpr float kMargin = 0.25f;

}  // namespace

float PlacePage(float height, float wishedY, std::span<const Rect> keepClear, Rect room) {
    const float half = height / 2;
    std::vector<float> places{wishedY};
    for (const Rect& box : keepClear) {
        places.push_back(box.max.y + kMargin + half);
        places.push_back(box.min.y - kMargin - half);
    }
    // The room must be at least `height` tall, or the bounds of the clamp would cross.
    for (float& y : places) y = std::clamp(y, room.min.y + half, room.max.y - half);

    return std::ranges::min(places, {}, [&](float y) {
        float covered = 0;
        for (const Rect& box : keepClear)
            covered += std::max(std::min(box.max.y, y + half) - std::max(box.min.y, y - half), 0.f);
        // Least covered wins, then nearest. With height 2, wish 0 and a box from -0.5 to 1, the
        // candidates 0, 2.25 and -1.75 cover 1.5, 0 and 0, so -1.75 is taken.
        return std::pair(covered, std::abs(y - wishedY));
    });
}
