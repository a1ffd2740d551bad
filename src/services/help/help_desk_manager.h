#pragma once

#include "device/help_desk.h"
#include "engine/base/handle.h"
#include "platform/module.h"

// The module context behind Help: installs the help desk's SDK and tells it who is asking.
class HelpDeskManager final : public IModuleContext, public Tracked {
public:
    // Null until start-up has initialised it.
    static HelpDeskManager* Instance() { return instance.Get(); }
    static void SetCustomMetaDataWithInitSafety(const std::string& key, const std::string& value);

    HelpDeskManager();

    void Initialize() override;
    void SetCustomMetaData(const std::string& key, const std::string& value);
    void RegisterToken(const std::string& token);

    void ShowHelp() { Show(&device::HelpDesk::ShowFAQs); }
    void ShowContact() { Show(&device::HelpDesk::ShowConversation); }

private:
    void OnTokenReceived(const std::string& token) { RegisterToken(token); }
    void InstallSdk();
    void SetMetaData();
    void Show(void (device::HelpDesk::*screen)());

    static inline Handle<HelpDeskManager> instance;
    static inline device::HelpDesk::Pairs SetCustomMetaDataAfterInit;

    device::HelpDesk* sdk = nullptr;
    device::HelpDesk::Pairs customMetaData;
    // One that arrived ahead of the SDK.
    std::string receivedToken;
};
