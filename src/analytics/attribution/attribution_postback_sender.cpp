#include "analytics/attribution/attribution_postback_sender.h"

#include "device/settings.h"
#include "engine/io/http.h"
#include "engine/loop/application.h"
#include "platform/diagnostics/debugger.h"
#include "platform/platform.h"
#include "platform/profile.h"

namespace AttributionPostbackSender {
namespace {

struct Postback {
    const char* name;
    const char* endpointSetting;
    bool carriesDeviceId;
};

constexpr Postback kImpression = {"impression", "attribution.impressionUrl", true};
constexpr Postback kClick = {"click", "attribution.clickUrl", false};

// The query begins "?&", which the service has always been sent.
std::string PathAndQuery(const Postback& postback, const TextMap& ps) {
    const std::string& appId = *ps.Find("appid");
    const bool hasDigit = appId.find_first_of("0123456789") != std::string::npos;
    std::string text = (hasDigit ? "id" : "") + Http::EscapeData(appId) + "?";
    if (postback.carriesDeviceId)
        text += (hasDigit ? "&advertising_id=" : "&idfa=") + Http::EscapeQuery(Profile::VID());
    for (const auto& [key, value] : ps)
        if (key != "appid") text += "&" + key + "=" + Http::EscapeQuery(value);
    return text;
}

void SendEventLog(const std::string& url, const std::string& param) {
    if (url.empty() || Application::NetworkReachability() == Application::Reachability::None) return;
    if (Platform::IsConsentMissing()) return Debugger::Log("AttributionPostbackSender: refused for lack of consent");
    Http::Send({.url = url + param}, [](const Http::Response& response) {
        Debugger::Log("AttributionPostbackSender.SendEventLog error: {}", response.error);
    });
}

void Send(const Postback& postback, TextMap ps) {
    ps.Set("pid", "kestrova");
    ps.Set("af_cost_model", "CPI");
    ps.Set("af_cost_currency", "USD");
    if (!ValidateParameters(ps))
        return Debugger::Log("AttributionPostbackSender: the {} parameters are invalid", postback.name);
    for (const auto& [key, value] : ps)
        Debugger::Log("AttributionPostbackSender {} {} : {}", postback.name, key, value);
    SendEventLog(device::Settings::Text(postback.endpointSetting), PathAndQuery(postback, ps));
}

}  // namespace

bool ValidateParameters(const TextMap& param) {
    for (const char* key :
         {"appid", "af_siteid", "af_ad", "pid", "af_cost_model", "af_cost_currency", "af_cost_value", "c"}) {
        if (param.Contains(key)) continue;
        Debugger::Log("AttributionPostbackSender: invalid parameters, {} is missing", key);
        return false;
    }
    return true;
}

void SendCPImpressionEvent(TextMap ps) { Send(kImpression, std::move(ps)); }
void SendCPClickEvent(TextMap ps) { Send(kClick, std::move(ps)); }

}  // namespace AttributionPostbackSender
