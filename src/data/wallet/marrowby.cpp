/*
 * Builds a link that fits the current store and has the system open it. The link builders return
 * empty text when they have no link to give, as for an unknown store or an Apple setting that is
 * not filled in, and Open ignores such text. Both entry points set the same recover point before
 * they build anything.
 */
#include "data/wallet/marrowby.h"

#include "device/settings.h"
#include "engine/io/http.h"
#include "platform/application_util.h"
#include "platform/diagnostics/debugger.h"
#include "platform/native/native_interface.h"
#include "platform/platform.h"

namespace Marrowby {
namespace {

using namespace ApplicationUtil;

constexpr char kRecoverPoint[] = "marrowby";

// Empty while the setting is.
std::string AppleLink(std::string_view setting, const std::string& rest) {
    // The root comes from the settings; without it the rest alone would be no usable link, so the
    // whole is dropped.
    const std::string root = device::Settings::Text(setting);
    return root.empty() ? "" : root + rest;
}

// storeParam replaces the configured store key on Apple and the bundle identifier on Google. On
// Apple, "123" without reviewPage gives the root followed by "/app/id123?mt=8".
std::string StorePageLink(const std::optional<std::string>& storeParam, bool reviewPage) {
    const std::string& storeKey = PlatformContext::ConfigurationTable().storekey;
    const std::string appId = NativeInterface::GetBundleIdentifier();
    if (IsRuntimeAppleStore())
        return AppleLink("appleStore.pageRoot", "/app/id" + storeParam.value_or(storeKey) +
                                                    (reviewPage ? "?mt=8&action=write-review" : "?mt=8"));
    if (IsRuntimeGoogleStore()) return "market://details?id=" + storeParam.value_or(appId);
    if (IsRuntimeAmazonStore()) return "amzn://apps/android?p=" + appId;
    if (IsRuntimeWindowsStore())
        return (reviewPage ? "ms-windows-store://review/?ProductId=" : "ms-windows-store://pdp/?ProductId=") + storeKey;
    return "";
}

std::string SearchLink(const std::string& keyword) {
    // The keyword becomes a query value, so it must be escaped: a raw "a&b" would end the term
    // after "a".
    const std::string term = Http::EscapeQuery(keyword);
    if (IsAppleStore()) return AppleLink("appleStore.searchPage", "?media=software&submit=media&term=" + term);
    return IsGoogleStore() ? "market://search?c=apps&q=" + term : "";
}

void Open(const std::string& link) {
    if (!link.empty()) device::System::Get().OpenLink(link);
}

}  // namespace

void OpenStore(const std::optional<std::string>& storeParam, bool reviewPage) {
    Debugger::Verbose("IAPHelper.OpenStore");
    // Set before the link is opened, since that may put another app in front of the game.
    Platform::SetRecoverPoint(kRecoverPoint);
    Open(StorePageLink(storeParam, reviewPage));
}

void SearchStore(const std::string& keyword) {
    Platform::SetRecoverPoint(kRecoverPoint);
    // An empty keyword ends the call here, so no search without a term is opened.
    if (!Debugger::Assert(!keyword.empty(), "IAPHelper.SearchStore - keywork is null")) return;
    Debugger::Verbose("IAPHelper.SearchStore: {}", keyword);
    Open(SearchLink(keyword));
}

}  // namespace Marrowby
