#include "modules/core/share.h"

#include "device/settings.h"
#include "device/system.h"
#include "engine/base/console.h"
#include "engine/base/strings.h"
#include "platform/diagnostics/debugger.h"
#include "platform/native/native_interface.h"
#include "platform/platform.h"
#include "platform/platform_context.h"
#include "platform/profile.h"

namespace Share {
namespace {

std::string_view PlatformName() {
    constexpr std::string_view kNames[] = {"Android", "iOS", "OSX", "Windows", "Linux"};
    return kNames[static_cast<int>(device::System::Get().RunningOn())];
}

void OpenHelpPage(std::string_view recoverPoint, const std::string& page) {
    const std::string site = device::Settings::Text("helpSite.root");
    if (site.empty()) return Debugger::Warning("No help site is set, so there is no {} page", recoverPoint);
    Platform::SetRecoverPoint(recoverPoint);
    device::System::Get().OpenLink(site + page);
}

}  // namespace

void SendFeedback() {
    const std::string pubId = GetPubId();
    Console::Info(pubId);
    OpenHelpPage("support", fmt::format("/faq/?vid={0}&appid={1}&app_version={2}&os={3}&pubid={4}", Profile::VID(),
                                        Strings::Replace(PlatformContext::AppID(), " ", ""),
                                        NativeInterface::GetBundleVersion(), PlatformName(), pubId));
}

void ShowPrivacyPolicyNotice() {
    OpenHelpPage("privacypolicynotice", fmt::format("/faq/terms_private?os={0}", PlatformName()));
}

std::string GetPubId() {
    Console::Info("bundleId");
    return GetPubId(NativeInterface::GetBundleIdentifier());
}

std::string GetPubId(std::string_view bundleId) {
    auto parts = Strings::Split(bundleId, '.');
    parts.resize(3);
    if (parts[0] == "kr") return parts[2];
    return parts[0] == "com" ? parts[1] : "";
}

}  // namespace Share
