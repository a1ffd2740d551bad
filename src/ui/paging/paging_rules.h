#pragma once

#include <optional>

// Where a pager comes to rest after a drag. Values run from 0 at the first page to 1 at the last.
struct PagingRules {
    struct Swipe {
        int page;
        float delta;
        float seconds;
        // The page that the content is nearest to, for a pager whose drags can cross several.
        std::optional<int> nearestPage;
    };

    static float ValuePerPage(int pageCount) { return pageCount < 2 ? 1 : 1.f / (pageCount - 1); }
    int TargetPage(const Swipe& swipe, int pageCount) const;

    // The share of a page that a slow drag must cover.
    float movementSensitivity = 0.2f;
    // A press shorter than this is a flick, judged by its speed.
    float accelerationThresholdTime = 0.3f;
    float accelerationSensitivity = 0.5f;
};
