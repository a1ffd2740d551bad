#include "analytics/attribution/ad_revenue.h"

#include "analytics/attribution/attribution_manager.h"
#include "device/attribution.h"
#include "device/settings.h"
#include "engine/base/strings.h"
#include "engine/io/http.h"
#include "platform/diagnostics/debugger.h"
#include "platform/native/native_interface.h"
#include "platform/platform_context.h"
#include "platform/web/encryptor.h"

namespace {

constexpr float kLookupSeconds = 3;

void StartConnector() { device::Attribution::Get().StartAdRevenue({device::Attribution::AdRevenueType::Generic}); }

std::string_view PlatformLabel(StoreType store) {
    const bool isMobile =
        store == StoreType::AppleStore || store == StoreType::GoogleStore || store == StoreType::AmazonStore;
    return StoreTypeExtensions::ToLabel(isMobile ? store : StoreType::None);
}

}  // namespace

void AdRevenueInitializer::BeforeSceneLoad() {
    AttributionManager::OnAfterInitialize.Subscribe(Owner::App(), StartConnector);
}

Task<std::optional<double>> AdRevenueHelper::GetECPMCap(std::string adType) {
    const std::string root = device::Settings::Text("attribution.ecpmCapRoot");
    if (root.empty()) co_return std::nullopt;

    const std::string query =
        Strings::ToLower(fmt::format("platform={}&adtype={}&geo={}", PlatformLabel(PlatformContext::GetStoreType()),
                                     adType, NativeInterface::GetCurrentLocaleID()));
    Debugger::Log("GetECPMCap params {}", query);
    const Http::Request request{.url = root + "/api/v1/ecpm_cap?data=" + Http::EscapeQuery(Encryptor::Encrypt(query)),
                                .timeoutSeconds = kLookupSeconds};
    const Http::Response response = co_await Http::Fetch(request);
    if (response.IsSuccess()) co_return Strings::ToDouble(response.body);
    Debugger::Error("Failed to retrieve ECPMCap {}", response.error);
    co_return std::nullopt;
}
