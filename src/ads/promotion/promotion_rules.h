#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/math.h"

// Which apps are promoted first, and how many in all, by the remote configuration.
struct RemotePromotionOrder {
    // From "cp_order", such as "first -> second", and "cp_count". Values that do not suit the apps are logged and give
    // nothing.
    static std::optional<RemotePromotionOrder> Parse(const std::string& order, const std::string& count,
                                                     const std::vector<std::string>& repoNames);

    std::vector<std::string> names;
    int count = 0;
};

// The row of icons on a canvas, in the canvas's units. With more than four, the fifth peeps in from the right.
struct LineupLayout {
    // 640 by 1136.
    static constexpr float standardCamAspect = 0.5633803f;

    LineupLayout(Vec2 canvas, int count);

    float CenterOf(int index) const { return gap + iconSize / 2 + index * (iconSize + gap); }

    float iconSize, gap, contentWidth;
    // A row that moves further than this in a frame is being scrolled.
    int scrollSensitivity;
};
