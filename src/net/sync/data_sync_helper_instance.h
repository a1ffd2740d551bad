#pragma once

#include "engine/tasks/task.h"
#include "net/sync/sync_result.h"
#include "platform/diagnostics/error_reason.h"

// A back end of DataSyncHelper. Every callback may be empty, and an id that is empty is none.
class DataSyncHelperInstance {
public:
    using Text = const std::string&;
    using BoolCallback = std::function<void(bool)>;
    using SyncIdCallback = std::function<void(Text syncId)>;
    using SyncCallback = std::function<void(SyncResult&)>;
    using UniqueIdCallback = std::function<void(SyncResult&, Text fixedNewSyncId)>;

    // In place of a new sync id, to propose none.
    static constexpr char kNoSyncId[] = "none";

    virtual ~DataSyncHelperInstance() = default;

    // Where in the cloud store the players' data and the taken sync ids are.
    void SetUserDataRootPath(std::string rootPath) { userDataRootPath = std::move(rootPath); }
    void SetOccupiedSyncIdRootPath(std::string rootPath) { occupiedSyncIdRootPath = std::move(rootPath); }

    virtual void MigrateSyncId(Text bridgeName, Text uniqueId, Text appServicesUserId, SyncIdCallback callback) = 0;
    virtual void SyncWithSyncId(Text deviceId, Text syncId, Text key, SyncCallback callback) = 0;
    virtual void SyncWithUniqueId(Text deviceId, Text bridgeName, Text uniqueId, Text key, Text appServicesUserId,
                                  Text newSyncId, UniqueIdCallback callback) = 0;
    virtual bool IsPossibleToSync() = 0;
    virtual void SaveData(Text key, Text deviceId, Text syncId, Text jsonStr, BoolCallback callback) = 0;
    virtual void RemoveData(Text key, Text deviceId, Text syncId, BoolCallback callback) = 0;
    virtual Task<ErrorReason> RemoveUserData(std::string bridgeName, std::string uniqueId, std::string syncId) = 0;
    virtual void SaveSyncId(Text newSyncId, Text bridgeName, Text uniqueId, BoolCallback callback) = 0;
    // True when the account is logged in elsewhere.
    virtual void CheckDuplicateLogin(Text syncId, Text bridgeName, Text uniqueId, BoolCallback callback) = 0;
    virtual void SetDatabaseUrl(Text /*url*/) {}
    virtual void SetFunctionUrl(Text /*url*/) {}

protected:
    std::string userDataRootPath = "user_root";
    std::string occupiedSyncIdRootPath = "occupied_syncid";
    bool isWritable = true;
};

// In place until another is installed: it logs each request and fails it at once.
std::unique_ptr<DataSyncHelperInstance> MakeMockDataSyncHelperInstance();
// Talks to the sync gateway.
std::unique_ptr<DataSyncHelperInstance> MakeRemoteDataSyncHelperInstance();
