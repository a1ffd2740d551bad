#include "services/help/help_desk_manager.h"

#include "analytics/app_services/push_registration.h"
#include "engine/base/strings.h"
#include "platform/application_util.h"
#include "platform/diagnostics/debugger.h"
#include "platform/platform.h"
#include "platform/profile.h"
#include "services/help/help.h"

namespace {

Action OnceInitialized(void (HelpDeskManager::*show)()) {
    return [show] {
        if (!HelpDeskManager::Instance()) return Debugger::Warning("HelpDeskManager is not initialized yet");
        (HelpDeskManager::Instance()->*show)();
    };
}

}  // namespace

HelpDeskManager::HelpDeskManager() {
    AppServicesInitializer::OnTokenReceived.Subscribe(*this, [this](const auto& token) { OnTokenReceived(token); });
    Help::OnShowHelp = OnceInitialized(&HelpDeskManager::ShowHelp);
    Help::OnShowContact = OnceInitialized(&HelpDeskManager::ShowContact);
    Help::OnSetCustomMetaData = SetCustomMetaDataWithInitSafety;
}

void HelpDeskManager::Initialize() {
    Debugger::Log("HelpDeskManager.Initialize: START");
    instance = this;
    for (const auto& [key, value] : std::exchange(SetCustomMetaDataAfterInit, {})) SetCustomMetaData(key, value);
    InstallSdk();
    if (!Strings::Trim(receivedToken).empty()) RegisterToken(receivedToken);
    Debugger::Log("HelpDeskManager.Initialize: END");
}

void HelpDeskManager::InstallSdk() {
    if (ApplicationUtil::IsRuntimeAndroid() || ApplicationUtil::IsRuntimeIOS()) sdk = device::HelpDesk::GetInstance();
    if (!sdk) return Debugger::Error("HelpDeskManager.Initialize: there is no help desk SDK");
    const auto& table = PlatformContext::ConfigurationTable();
    sdk->Install(table.helpshift_apikey, table.helpshift_domain, table.helpshift_appid, {{"enableLogging", "YES"}});
}

void HelpDeskManager::SetCustomMetaDataWithInitSafety(const std::string& key, const std::string& value) {
    if (instance) return instance->SetCustomMetaData(key, value);
    SetCustomMetaDataAfterInit.emplace_back(key, value);
}

void HelpDeskManager::SetCustomMetaData(const std::string& key, const std::string& value) {
    if (std::ranges::none_of(customMetaData, [&](const auto& pair) { return pair.first == key; }))
        customMetaData.emplace_back(key, value);
}

void HelpDeskManager::RegisterToken(const std::string& token) {
    if (sdk) return sdk->RegisterDeviceToken(token);
    receivedToken = token;
}

void HelpDeskManager::SetMetaData() {
    device::HelpDesk::Pairs metaData{{"vid", Profile::VID()},
                                     {"agreed_ad_targeting_time", Platform::GetTargetingAdsAgreedTime()}};
    metaData.insert(metaData.end(), customMetaData.begin(), customMetaData.end());
    sdk->UpdateMetaData(metaData);
}

void HelpDeskManager::Show(void (device::HelpDesk::*screen)()) {
    if (!sdk) return;
    Platform::SetRecoverPoint("helpdesk");
    SetMetaData();
    (sdk->*screen)();
}
