/*
 * Downloads suggestions as JSON from a configured root joined with the path and the bundle id. A
 * list that was read is kept in `cache` and answers later calls; failures and cancellations are
 * logged and answered with the cache as it stands.
 */
#include "services/storeupdate/vantor_server_version_suggestions_getter.h"

#include "device/app_info.h"
#include "device/settings.h"
#include "engine/base/strings.h"
#include "engine/io/http.h"
#include "modules/config/configuration.h"
#include "platform/diagnostics/debugger.h"
#include "services/web/json_members.h"

namespace {

constexpr char kPath[] = "/api/storeupdate/";

}  // namespace

std::string VantorServerVersionSuggestionsGetter::ApiUrl() { return device::Settings::Url("storeUpdate.root", kPath); }

std::string VantorServerVersionSuggestionsGetter::TestServerUrl() {
    return device::Settings::Url("storeUpdate.testRoot", kPath);
}

Task<std::vector<VersionSuggestion>> VantorServerVersionSuggestionsGetter::Get(CancelToken token) try {
    // An empty list does not count as cached, so the server is asked again after an empty reply or
    // a failure.
    if (!cache.empty()) co_return cache;
    const bool usesTestServer = VantorModule::ConfigurationSystem::Configuration::Get(UseTestServerKey, false);
    std::string url = usesTestServer ? TestServerUrl() : ApiUrl();
    // Must come before the bundle id is appended, after which the URL is never empty.
    if (url.empty()) co_return cache;
    url += device::AppInfo::kBundleId;
    Debugger::Log("VantorServer url : {}", url);

    Http::Transfer transfer = Http::Send({.url = url});
    while (!transfer.IsDone() && !token.IsCanceled()) co_await NextFrame{};
    if (!transfer.IsDone()) {
        transfer.Abort();
        throw Canceled();
    }
    if (transfer.Result().IsSuccess()) Read(transfer.Result().body);
    co_return cache;
} catch (const std::exception& failure) {
    Debugger::Error(failure.what());
    co_return cache;
}

void VantorServerVersionSuggestionsGetter::Read(const std::string& body) try {
    // Assigned only once all elements have been read, so a bad one leaves no partial list. A blank
    // body changes nothing.
    if (!Strings::Trim(body).empty()) cache = JsonMembers::Elements<VersionSuggestion>(JsonMembers::Json::parse(body));
} catch (const std::exception& failure) {
    Debugger::Error("json 파싱에 실패했습니다 : {}", body);
    Debugger::Error(failure.what());
}
