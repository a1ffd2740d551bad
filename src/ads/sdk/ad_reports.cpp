/*
 * Turns a paid impression into an attribution revenue report, an "impression" event and higher
 * stored totals. ReportPaidImpression works out the amount once and starts SendAdRevenueEvent,
 * which may have to wait for a cap. The event and the totals do not wait for it and use the amount
 * without the cap.
 */
#include "ads/sdk/ad_reports.h"

#include "ads/sdk/mediation_helper.h"
#include "analytics/analytics_helper.h"
#include "analytics/attribution/ad_revenue.h"
#include "device/attribution.h"
#include "platform/diagnostics/debugger.h"
#include "platform/platform.h"

using device::AdValue;
using Promotion::AdType;

namespace {

template <class Number>
void AddToTotal(std::string_view property, Number (*get)(), void (*set)(Number), Number amount) {
    set(get() + amount);
    // Reads the total back after storing it, so the user property carries what the platform now
    // holds and not a sum made here.
    AnalyticsHelper::SetUserProperty(property, EventValue(get()).Text());
}

}  // namespace

void AdReports::ReportPaidImpression(AdType type, const device::AdResponse& response, const AdValue& value) {
    const std::string& network = response.mediationAdapterClassName;
    // The enum value is the index into the table of names, so the two must keep the same order.
    const std::string precision(AdValue::kPrecisionNames[static_cast<int>(value.precision)]);
    Debugger::Log("Paid impression: {} micros of {}, {}, from {}", value.micros, value.currencyCode, precision,
                  network);

    // Micros are millionths of a currency unit: 2,500 micros become 0.0025.
    const float revenue = static_cast<float>(value.micros) / 1'000'000;
    const TextMap parameters = {{"ad_status", "ilrd"},
                                {"ad_unit_network_name", network},
                                {"ad_unit_precision", precision},
                                {"mediation", AdSdkMediationHelper::kNetwork},
                                {"ad_unit_format", std::string(NameOf(type))},
                                {"ad_imp_id", response.responseId.empty() ? "unknown" : response.responseId},
                                {"af_revenue", "0"},
                                {"imp_level_revenue", EventValue(revenue).Text()},
                                {"af_currency", value.currencyCode}};
    TaskManager::StartRoutine(
        SendAdRevenueEvent(value.precision, type, revenue, network, value.currencyCode, parameters));
    AnalyticsHelper::LogEvent("impression", ANALYTICS_TYPE::ATTRIBUTION, parameters);

    AddToTotal("iaa_revenue", Platform::IAARevenue, Platform::SetIAARevenue, revenue);
    AddToTotal("ltv", Platform::LTV, Platform::SetLTV, revenue);
    // A video's revenue counts twice on purpose of the totals: above in the overall ones, and
    // below in those kept for rewarded ads alone.
    if (type != AdType::VIDEO) return;
    AddToTotal("iaa_reward_imp", Platform::IAARewardImp, Platform::SetIAARewardImp, 1);
    AddToTotal("iaa_reward_revenue", Platform::IAARewardRevenue, Platform::SetIAARewardRevenue, revenue);
}

// The texts and parameters are taken by value, because the routine can be suspended at co_await
// after the caller's own variables are gone.
Routine AdReports::SendAdRevenueEvent(AdValue::Precision precision, AdType type, double revenue, std::string network,
                                      std::string currency, TextMap parameters) {
    if (precision == AdValue::Precision::PublisherProvided) {
        const std::string typeName(NameOf(type));
        const std::optional<double> cap = co_await AdRevenueHelper::GetECPMCap(typeName);
        // An eCPM is the revenue of a thousand impressions, hence the division. A cap of 20 allows
        // 0.02 for one impression, so 0.05 is sent as 0.02 and 0.01 stays as it is. Without a cap
        // the revenue is sent unchanged.
        if (cap) revenue = std::min(revenue, *cap / 1000);
    }
    device::Attribution::Get().LogAdRevenue(network, AdSdkMediationHelper::kNetwork, revenue, currency,
                                            parameters.Entries());
}

void AdReports::ReportClick(const std::string& adType, const std::string& network, const std::string& zone) {
    AnalyticsHelper::LogEvent("af_ad_clicked", ANALYTICS_TYPE::ATTRIBUTION,
                              TextMap{{"ad_type", adType}, {"ad_network", network}, {"ad_zone", zone}});
}
