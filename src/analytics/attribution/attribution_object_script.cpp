#include "analytics/attribution/attribution_object_script.h"

#include <nlohmann/json.hpp>

#include "analytics/attribution/attribution_manager.h"
#include "analytics/core/event_value.h"
#include "engine/scene/templates.h"
#include "platform/diagnostics/debugger.h"
#include "platform/profile.h"

using device::Attribution;

void AttributionCallbackReceiver::OnConversionDataSuccess(const std::string& conversionData) {
    Attribution::Get().Log("didReceiveConversionData", conversionData);
}

void AttributionCallbackReceiver::OnConversionDataFail(const std::string& error) {
    Attribution::Get().Log("didReceiveConversionDataWithError", error);
}

void AttributionCallbackReceiver::OnAppOpenAttribution(const std::string& attributionData) {
    Attribution::Get().Log("onAppOpenAttribution", attributionData);
}

void AttributionCallbackReceiver::OnAppOpenAttributionFailure(const std::string& error) {
    Attribution::Get().Log("onAppOpenAttributionFailure", error);
}

void AttributionObjectScript::RegisterTemplate() {
    Templates::Register(kTemplate, [](SceneObject& object) { object.Add<AttributionObjectScript>(); });
}

void AttributionObjectScript::OnFirstFrame() {
    Debugger::Log("AttributionObjectScript appID: {}, getConversionData: {}", appID, BoolText(getConversionData));
    Attribution::Get().SetIsDebug(isDebug);
    Attribution::Get().Init(devKey, appID, getConversionData ? this : nullptr, *this);
    AttributionManager::OnAfterInitialize.Raise();
    Attribution::Get().Start();
}

void AttributionObjectScript::OnConversionDataSuccess(const std::string& conversionData) {
    constexpr std::pair<const char*, void (*)(std::string_view)> kKeptFields[] = {
        {"campaign", Profile::SetCampaign},
        {"af_siteid", Profile::SetAFSiteID},
        {"media_source", Profile::SetMediaSource},
        {"af_keywords", Profile::SetAFKeywords}};

    AttributionCallbackReceiver::OnConversionDataSuccess(conversionData);
    // What is not a JSON object contains no key.
    const auto data = nlohmann::ordered_json::parse(conversionData, nullptr, false);
    for (const auto& [key, store] : kKeptFields)
        if (data.contains(key)) store(data[key].get<EventValue>().Text());
}
