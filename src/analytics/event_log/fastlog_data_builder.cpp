#include "analytics/event_log/fastlog_data_builder.h"

#include "device/attribution.h"
#include "device/guid.h"
#include "device/system.h"
#include "engine/io/http.h"
#include "net/time/server_time.h"
#include "platform/diagnostics/debugger.h"
#include "platform/native/native_interface.h"
#include "platform/platform.h"
#include "platform/platform_context.h"
#include "platform/profile.h"
#include "platform/util/safe_convert_util.h"

namespace {

using Http::EscapeData;

std::string LogDate(DateTime utc) { return EscapeData(SafeConvertUtil::DateTimeToString(utc) + " GMT"); }
std::string Amount(float value) { return EscapeData(fmt::to_string(value)); }

const char* PlatformName(device::Runtime runtime) {
    switch (runtime) {
        case device::Runtime::Android: return "ANDROID";
        case device::Runtime::IOS:
        case device::Runtime::OSX: return "IOS";
        case device::Runtime::Windows: return "WindowsPlayer";
        case device::Runtime::Linux: return "LinuxPlayer";
    }
    return "";
}

}  // namespace

FastlogDataBuilder::FastlogDataBuilder(const UserProperties& userProperties)
    : userProperties(userProperties),
      onTimeStateChanged(ServerTime::onServerTimeStateChangedHandler.Subscribe(
          [this](ServerTimeState state) { isValidServerTime = state == ServerTimeState::Valid; })) {}

bool FastlogDataBuilder::HasFinishedInit() { return PlatformContext::Instance() != nullptr; }

LogSchema FastlogDataBuilder::CreateRow(const std::string& eventName, const TextMap& ps) const {
    LogSchema row{.LogSchemaId = device::NewGuid(), .TimeStamp = Clock::UtcNow(), .EventName = eventName};
    row.Log = CommonFields(row);
    for (const auto& [key, value] : ps) row.Log.Add(key, EscapeData(value));
    return row;
}

TextMap FastlogDataBuilder::CommonFields(const LogSchema& row) const {
    device::System& system = device::System::Get();
    return {
        {"event", row.EventName},
        {"logdate", LogDate(row.TimeStamp)},
        {"a", EscapeData(PlatformContext::AppID())},
        {"b", EscapeData(NativeInterface::GetBundleIdentifier())},
        {"vid", EscapeData(Profile::VID())},
        {"v", EscapeData(Profile::CurrentVersion())},
        {"dv", EscapeData(Profile::CurrentVersion() + Profile::Prefix())},
        {"o", EscapeData(system.OperatingSystem())},
        {"d", EscapeData(system.Model())},
        // Comes escaped.
        {"it", Profile::InstallTimeStr()},
        {"iv", EscapeData(Profile::InstallVersion() + Profile::InstallPrefix())},
        {"orvane_id", EscapeData(userProperties.Find(OrvaneId_Key).value_or(""))},
        {"ltv", Amount(Platform::LTV())},
        {"iaa_revenue", Amount(Platform::IAARevenue())},
        {"iaa_reward_revenue", Amount(Platform::IAARewardRevenue())},
        {"iaa_reward_imp", std::to_string(Platform::IAARewardImp())},
        {"af_id", EscapeData(device::Attribution::Get().InstallationId())},
        {"c", EscapeData(Profile::Campaign())},
        {"af_siteid", EscapeData(Profile::AFSiteID())},
        {"media_source", EscapeData(Profile::MediaSource())},
        {"af_keywords", EscapeData(Profile::AFKeywords())},
        {"agreed_ad_targeting", BoolText(Platform::IsTargetingAdsAgreed())},
        {"agreed_tos", BoolText(Platform::IsTOSAgreed())},
        {"log_guid", row.LogSchemaId},
        {"platform", PlatformName(system.RunningOn())},
    };
}

void FastlogDataBuilder::DateByServerClock(LogSchema& row) {
    if (!row.Log.Contains("logdate")) return;
    const TimeSpan offset = ServerTime::Instance().GetServerTime(true) - Clock::UtcNow();
    row.Log.Set("logdate", LogDate(row.TimeStamp + offset));
}
