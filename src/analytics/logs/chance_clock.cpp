#include "analytics/logs/chance_clock.h"

#include <fmt/format.h>

#include "analytics/core/analytics_utils.h"

std::string TwoLocalDecimals(double number) { return AnalyticsUtils::LocalizeNumber(fmt::format("{:.2f}", number)); }
