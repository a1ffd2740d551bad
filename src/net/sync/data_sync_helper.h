#pragma once

#include "engine/base/event.h"
#include "net/sync/data_sync_helper_instance.h"

// Keeps a player's data in a cloud store, under a sync id that is kept on the device. Nothing is synced until a login
// through LoginHelper and a database url are there. Callbacks may be empty.
namespace DataSyncHelper {

using BoolCallback = DataSyncHelperInstance::BoolCallback;
using SyncCallback = DataSyncHelperInstance::SyncCallback;

// For analytics: a login of that kind had no data in the cloud yet; the player's data could not be removed, and why.
inline Event<const std::string&> OnSignUp;
inline Event<const std::string&> OnRemoveUserDataFailed;

// Start-up hook: follows LoginHelper's events from now on.
void BeforeSceneLoad();

void SetInstance(std::unique_ptr<DataSyncHelperInstance> instance);
void SetUserDataRootPath(std::string rootPath);
void SetOccupiedSyncIdRootPath(std::string rootPath);
void SetDatabaseUrl(const std::string& url);
void SetFunctionUrl(const std::string& url);

std::string SyncId();
// Proposed by the first sync in place of a random id.
void SetCustomSyncId(std::string customSyncId);
void ChangeLocalSyncId(const std::string& newSyncId);
// Registers the stored sync id for the current login.
void UploadLocalSyncId(BoolCallback callback);

// Waits for a login, however long that takes.
void Sync(std::string key, SyncCallback callback);
void SaveJson(const std::string& key, const std::string& jsonStr, BoolCallback callback);
void RemoveData(const std::string& key, BoolCallback callback);

bool IsPossibleToRemoveUserData();
// On success the device forgets its ids too.
Task<ErrorReason> RemoveUserData();

}  // namespace DataSyncHelper
