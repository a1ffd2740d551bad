#include "analytics/attribution/attribution_manager.h"

#include "analytics/analytics_helper.h"
#include "analytics/app_services/push_registration.h"
#include "analytics/attribution/attribution_object_script.h"
#include "engine/scene/templates.h"
#include "engine/time/clock.h"
#include "platform/application_util.h"
#include "platform/diagnostics/debugger.h"
#include "platform/platform.h"
#include "platform/profile.h"
#include "platform/tasks/task_manager.h"

AttributionManager::AttributionManager() {
    OnAfterInitialize.Subscribe(*this, LogRetentionEvent);
    Platform::OnChangeConsentAgree.Add("AttributionManager.OnChangeConsentAgree",
                                       WhileAlive(*this, [this](Platform::CONSENT, bool isAgreed) {
                                           if (isAgreed ? isItsTurn : IsInitialized()) TrackingONOFF(!isAgreed);
                                       }));
    AppServicesInitializer::OnTokenReceived.Subscribe(*this, [](const std::string& token) {
        if (ApplicationUtil::IsRuntimeAndroid()) device::Attribution::Get().UpdateUninstallToken(token);
    });
}

void AttributionManager::Initialize() {
    isItsTurn = true;
    TaskManager::DoNextFrame(WhileAlive(*this, [this] { StartIfAllowed(); }));
}

void AttributionManager::StartIfAllowed() {
    Debugger::Log("AttributionManager.Initialize START");
    if (!Platform::IsConsentMissing() && !IsInitialized()) {
        instance = this;
        CreateAttributionObject();
        const std::string id = device::Attribution::Get().InstallationId();
        AnalyticsHelper::SetUserProperty("af_id", id);
        Debugger::Log("AttributionManager.Initialize af_id: {}", id);
    }
    Debugger::Log("AttributionManager.Initialize END");
}

void AttributionManager::CreateAttributionObject() {
    Debugger::Log("AttributionManager.CreateAttributionObject");
    const Template* recipe = Templates::Find(AttributionObjectScript::kTemplate);
    if (!recipe) return Debugger::Error("The attribution object template was not found in the resources");

    SceneObject& object = recipe->Instantiate();
    object.KeepAcrossScenes();
    const ConfigurationTable& table = PlatformContext::ConfigurationTable();
    const Handle<AttributionObjectScript> script = object.Get<AttributionObjectScript>();
    script->devKey = table.appsflyer_appid;
    script->appID = GetAppId(table);
    if (ApplicationUtil::IsRuntimeWindowsStore()) script->UWPAppID = script->appID;
    script->getConversionData = true;
}

std::string AttributionManager::GetAppId(const ConfigurationTable& table) {
    const bool usesStoreKey = table.storeType == StoreType::AppleStore || table.storeType == StoreType::WindowsStore;
    return usesStoreKey ? table.storekey : table.bundle;
}

void AttributionManager::TrackingONOFF(bool turnOff) {
    if (turnOff)
        device::Attribution::Get().Stop();
    else if (!IsInitialized())
        Initialize();
    Debugger::Log("AttributionManager: tracking is {}", turnOff ? "off" : "on");
}

void AttributionManager::LogRetentionEvent() {
    constexpr int kRetentionDays[] = {1, 2, 3, 7, 14, 28};

    const int days = static_cast<int>(TotalDays(Clock::Now() - Profile::InstallTime()));
    Debugger::Log("AnalyticsHelper dx sent{}", days);
    if (!std::ranges::count(kRetentionDays, days)) return;
    const std::string day = fmt::format("d{}", days);
    AnalyticsHelper::LogEvent("af_" + day, ANALYTICS_TYPE::ATTRIBUTION, EventParameters().Add("af_" + day, "1"));
    AnalyticsHelper::LogEvent(day, {"1"});
}
