/*
 * Works out the page that a drag settles on from its length, its duration and the page count.
 */
#include "ui/paging/paging_rules.h"

#include <algorithm>
#include <cmath>

int PagingRules::TargetPage(const Swipe& swipe, int pageCount) const {
    const float threshold = std::min(ValuePerPage(pageCount) * movementSensitivity, 1.f);
    const bool isFlick = swipe.seconds < accelerationThresholdTime;
    // With 5 pages a slow drag must pass 0.25 * 0.2 = 0.05, a flick of 0.1 s only 0.05 * 0.5 * 0.1
    // = 0.0025.
    const float needed = isFlick ? threshold * accelerationSensitivity * swipe.seconds : threshold;
    if (std::abs(swipe.delta) <= needed) return swipe.page;

    const int neighbour = swipe.page + (swipe.delta > 0 ? 1 : -1);
    const int nearest = std::max(swipe.nearestPage.value_or(neighbour), 0);
    return std::clamp(isFlick && nearest == swipe.page ? neighbour : nearest, 0, std::max(pageCount - 1, 0));
}
