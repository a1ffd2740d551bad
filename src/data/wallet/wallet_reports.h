#pragma once

#include <string>

#include "engine/base/event.h"

// The wallet's port to analytics.
namespace WalletReports {

struct Movement {
    std::string id;
    int count;
    // Held afterwards.
    int total;
    std::string where;
    // Rounded to four decimals.
    float unitPrice;
};

// For AnalyticsHelper::LogItemEarn and LogItemUse.
inline Event<const Movement&> itemEarned, itemUsed;
// What the moved coins are worth, for the action events "AEO_GETC" and "AEO_USEC".
inline Event<float> coinPriceGained, coinPriceUsed;

}  // namespace WalletReports
