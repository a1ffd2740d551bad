#include "analytics/app_services/push_registration.h"

#include "analytics/analytics_helper.h"
#include "analytics/app_services/app_services_initializer.h"
#include "device/app_services/push_messaging.h"
#include "device/kestrova_ext.h"
#include "engine/time/clock.h"
#include "platform/application_util.h"
#include "platform/diagnostics/debugger.h"
#include "platform/native/native_interface.h"
#include "platform/tasks/task_manager.h"
#include "platform/util/prefs_util.h"
#include "platform/util/safe_convert_util.h"

namespace AppServicesInitializer {
namespace {

using device::PushMessaging;

constexpr char kSendDateKey[] = "push_devicetoken_senddate";
constexpr char kRegisteredKey[] = "registered_push_token";
constexpr char kAskedPermissionKey[] = "checked_noti_permission";

std::string deviceToken;

void AskForNotificationPermissionOnce() {
    constexpr char kPermission[] = "android.permission.POST_NOTIFICATIONS";
    constexpr int kLastApiLevelWithoutIt = 32;

    if (NativeInterface::HasPermission(kPermission) == device::Permission::kGranted) return;
    if (Prefs::HasKey(kAskedPermissionKey) || NativeInterface::GetAndroidAPILevel() <= kLastApiLevelWithoutIt) return;
    NativeInterface::GrantPermission(kPermission, {});
    Prefs::SetInt(kAskedPermissionKey, 1);
}

void EnableRegistrationOnce() {
    if (Prefs::HasKey(kRegisteredKey)) return;
    Prefs::SetInt(kRegisteredKey, 1);
    PushMessaging::Get().EnableTokenRegistrationOnInit();
    Prefs::Save();
}

bool WasReportedToday() {
    const std::string stored = Prefs::GetString(kSendDateKey);
    const auto date = DateTime::Parse(stored, SafeConvertUtil::DATETIME_FORMAT);
    if (date) Debugger::Log("AppServicesInitializer.SendDeviceTokenDaily last report: {}", stored);
    return date && date->Date() == Clock::Today();
}

void ReportToken(const std::string& token) {
    const auto pieces = AnalyticsUtils::SplitStrByPartLen(token, 64);
    AnalyticsHelper::LogEvent("devicetoken", ANALYTICS_TYPE::SKELLAN | ANALYTICS_TYPE::APP_ANALYTICS,
                              EventParameters().SetValues(EventValues(pieces.begin(), pieces.end())));
    OnTokenReceived.Raise(token);
    PrefsUtil::SetDateTime(kSendDateKey, Clock::Today());
}

void OnTokenAnswer(const PushMessaging::TokenAnswer& answer) {
    if (answer.error)
        Debugger::Error("AppServicesInitializer: the token request failed: {}", *answer.error);
    else if (answer.token.empty())
        Debugger::Error("AppServicesInitializer: the token request gave no result");
    else
        ReportToken(answer.token);
}

}  // namespace

const std::string& DeviceToken() { return deviceToken; }

bool RegisterMessagingTokenReceive() {
    if (!ApplicationUtil::IsGoogleStore() && !ApplicationUtil::IsAppleStore()) return false;
    PushMessaging::Get().SetTokenListener(OnPushTokenReceived);
    PushMessaging::Get().SetMessageListener(OnPushMessageReceived);
    if (ApplicationUtil::IsGoogleStore()) AskForNotificationPermissionOnce();
    EnableRegistrationOnce();
    return true;
}

void SendDeviceTokenDaily() try {
    if (Type == AppServicesType::Mock || ApplicationUtil::IsAmazonStore() || WasReportedToday()) return;
    Debugger::Log("AppServicesInitializer.SendDeviceTokenDaily asks for the token");
    PushMessaging::Get().GetToken(OnTokenAnswer);
} catch (const std::exception& failure) {
    Debugger::Error("AppServicesInitializer.SendDeviceTokenDaily failed: {}", failure.what());
}

void OnPushTokenReceived(const std::string& token) {
    Debugger::Log("AppServicesInitializer: a push token arrived");
    TaskManager::ExecuteOnMainThread([token] {
        deviceToken = token;
        ReportToken(token);
    });
}

void OnPushMessageReceived(const device::PushMessage& message) {
    Debugger::Log("AppServicesInitializer: a push message arrived");
    const auto notification = message.notification.value_or(device::PushMessage::Notification());
    const PushMessageArgs args{notification.title, notification.body, message.data};
    TaskManager::ExecuteOnMainThread([args] { OnMessageReceived.Raise(args); });
}

}  // namespace AppServicesInitializer
