// What the ad units tell analytics.
#pragma once

#include "ads/ad_types.h"
#include "analytics/core/ordered_map.h"
#include "device/ads/ads_sdk.h"
#include "engine/tasks/task.h"

namespace AdReports {

// Reports the revenue and adds it to the player's stored totals.
void ReportPaidImpression(Promotion::AdType type, const device::AdResponse& response, const device::AdValue& value);
// To the attribution SDK. A value that the publisher provided waits for its cap.
Routine SendAdRevenueEvent(device::AdValue::Precision precision, Promotion::AdType type, double revenue,
                           std::string network, std::string currency, TextMap parameters);
void ReportClick(const std::string& adType, const std::string& network, const std::string& zone);

}  // namespace AdReports
