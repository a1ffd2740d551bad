#include "services/deeplink/deep_link.h"

#include "device/app_info.h"
#include "device/launch_link.h"
#include "device/system.h"
#include "engine/base/strings.h"
#include "platform/diagnostics/debugger.h"

namespace {

constexpr std::string_view kSchemeEnd = "://";

DeepLinkReceiver::Query ParseQuery(std::string_view text) {
    DeepLinkReceiver::Query query;
    for (const std::string& item : Strings::Split(text, '&')) {
        const size_t equals = item.find('=');
        if (equals == item.npos) continue;
        const std::string value = Http::UnescapeQuery(item.substr(equals + 1));
        const auto [entry, isNew] = query.emplace(Http::UnescapeQuery(item.substr(0, equals)), value);
        if (!isNew) entry->second += "," + value;
    }
    return query;
}

}  // namespace

std::string DeepLinkConstant::GetAppUrl(std::string_view appName) { return std::string(appName) + "-ksedu://"; }

std::string DeepLinkConstant::CurrentAppUrl() { return GetAppUrl(device::AppInfo::kBundleId); }

bool DeepLinkReceiver::CallIfActivated(const OnDeepLink& handler) {
    const std::string_view link = device::launchLink;
    const std::string scheme = Strings::Replace(DeepLinkConstant::CurrentAppUrl(), kSchemeEnd, "");
    if (!link.starts_with(scheme) || link.find(kSchemeEnd) == link.npos) return false;

    std::string_view address = link.substr(link.find(kSchemeEnd) + kSchemeEnd.size());
    address = address.substr(0, address.find('#'));
    const std::string host = Strings::ToLower(address.substr(0, address.find_first_of(":/?")));
    const size_t questionMark = address.find('?');
    Debugger::Log("DeepLinkReceiver.OnDeepLinkActivated passed {}", link);
    CallIfSet(handler, host, questionMark == address.npos ? Query() : ParseQuery(address.substr(questionMark + 1)));
    return true;
}

void DeepLinkCaller::OpenApp(std::string_view appName, const Http::Fields& arguments) {
    std::string link = DeepLinkConstant::GetAppUrl(appName);
    if (!arguments.empty()) link += "?" + Http::FormBody(arguments);
    Debugger::Log("DeepLinkCaller.OpenApp {}", link);
    device::System::Get().OpenLink(link);
}
