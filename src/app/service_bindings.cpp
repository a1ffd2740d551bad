/*
 * Hands concrete objects to the account helper and the store-update checker, which then own or
 * share them. PrepareGame's hook lists run AddLoginBridges once the code is loaded and
 * InstallStoreUpdateSources only after the first scene.
 */
#include "app/service_bindings.h"

#include "services/account/orvane_helper.h"
#include "services/account/platform_account_login_bridge.h"
#include "services/account/social_network_login_bridge.h"
#include "services/storeupdate/store_update_sdk.h"
#include "services/storeupdate/vantor_server_version_suggestions_getter.h"

void AddLoginBridges() {
    OrvaneHelper::AddLoginBridge(std::make_unique<SocialNetworkLoginBridge>());
    OrvaneHelper::AddLoginBridge(std::make_unique<PlatformAccountLoginBridge>());
}

void InstallStoreUpdateSources() {
    StoreUpdateChecker::StoreVersionGetter = std::make_shared<StoreUpdateSdkVersionGetter>();
    StoreUpdateChecker::VersionSuggestionsGetter = std::make_shared<VantorServerVersionSuggestionsGetter>();
    StoreUpdateChecker::SystemUpdatePopupHandler = std::make_shared<StoreUpdateSdkPopupHandler>();
}
