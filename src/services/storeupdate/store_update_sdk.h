#pragma once

#include "device/app_update.h"
#include "services/storeupdate/store_update_checker.h"

// The store's in-app updates, for the run.
namespace AppUpdateHelper {

// Asks for what an update is started from. After a failure the next caller asks again.
Task<> InitializeAsync(CancelToken token);
bool IsInitialized();
inline bool IsSuccess() { return IsInitialized(); }

// Until the store's flow ends. Only an immediate update passes its failure on.
Task<> StartUpdate(device::AppUpdateManager::Options options);

}  // namespace AppUpdateHelper

// The version code that the store offers; after any failure, the installed version's text.
class StoreUpdateSdkVersionGetter final : public IStoreVersionGetter {
public:
    Task<VantorVersion> Get(CancelToken token) override;

private:
    std::optional<VantorVersion> cache;
};

class StoreUpdateSdkPopupHandler final : public ISystemUpdatePopupHandler {
public:
    bool IsAvailable() override;
    Task<> Show() override;
    Task<> ShowManually(UpdatePriority priority);
};
