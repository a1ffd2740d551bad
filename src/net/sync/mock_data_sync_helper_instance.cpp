#include "net/sync/data_sync_helper_instance.h"
#include "platform/diagnostics/debugger.h"

namespace {

void Note(std::string_view operation, std::initializer_list<std::pair<const char*, std::string_view>> arguments) {
    std::string line = fmt::format("MockDataSyncHelperInstance::{}", operation);
    for (const auto& [name, value] : arguments) line += fmt::format(" {} : {}", name, value);
    Debugger::Log(line);
}

class MockDataSyncHelperInstance final : public DataSyncHelperInstance {
    void MigrateSyncId(Text bridgeName, Text uniqueId, Text appServicesUserId, SyncIdCallback callback) override {
        Note("MigrateSyncId",
             {{"bridgeName", bridgeName}, {"uniqueId", uniqueId}, {"appServicesUserId", appServicesUserId}});
        CallIfSet(callback, "");
    }

    void SyncWithSyncId(Text deviceId, Text syncId, Text key, SyncCallback callback) override {
        Note("SyncWithSyncId", {{"deviceId", deviceId}, {"syncId", syncId}, {"key", key}});
        MockSyncResult result(SyncResult::TYPE::CONNECTION_FAIL);
        CallIfSet(callback, result);
    }

    void SyncWithUniqueId(Text deviceId, Text bridgeName, Text uniqueId, Text key, Text appServicesUserId,
                          Text newSyncId, UniqueIdCallback callback) override {
        Note("SyncWithUniqueId", {{"deviceId", deviceId},
                                  {"bridgeName", bridgeName},
                                  {"uniqueId", uniqueId},
                                  {"key", key},
                                  {"appServicesUserId", appServicesUserId},
                                  {"newSyncId", newSyncId}});
        MockSyncResult result(SyncResult::TYPE::CONNECTION_FAIL);
        CallIfSet(callback, result, "");
    }

    bool IsPossibleToSync() override {
        Debugger::Log("MockDataSyncHelperInstance::IsPossibleToSync : false");
        return false;
    }

    void SaveData(Text key, Text deviceId, Text syncId, Text jsonStr, BoolCallback callback) override {
        Note("SaveData", {{"key", key}, {"deviceId", deviceId}, {"syncId", syncId}, {"jsonStr", jsonStr}});
        CallIfSet(callback, false);
    }

    void RemoveData(Text key, Text deviceId, Text syncId, BoolCallback callback) override {
        Note("RemoveData", {{"key", key}, {"deviceId", deviceId}, {"syncId", syncId}});
        CallIfSet(callback, false);
    }

    Task<ErrorReason> RemoveUserData(std::string bridgeName, std::string uniqueId, std::string syncId) override {
        Note("RemoveUserData", {{"bridgeName", bridgeName}, {"uniqueId", uniqueId}, {"syncId", syncId}});
        co_return ErrorReason();
    }

    void SaveSyncId(Text newSyncId, Text bridgeName, Text uniqueId, BoolCallback callback) override {
        Note("SaveSyncId", {{"newSyncId", newSyncId}, {"bridgeName", bridgeName}, {"uniqueId", uniqueId}});
        CallIfSet(callback, false);
    }

    void CheckDuplicateLogin(Text syncId, Text bridgeName, Text uniqueId, BoolCallback callback) override {
        Note("CheckDuplicateLogin", {{"syncId", syncId}, {"bridgeName", bridgeName}, {"uniqueId", uniqueId}});
        CallIfSet(callback, false);
    }

    void SetDatabaseUrl(Text url) override { Note("SetDatabaseUrl", {{"url", url}}); }
    void SetFunctionUrl(Text url) override { Note("SetFunctionUrl", {{"url", url}}); }
};

}  // namespace

std::unique_ptr<DataSyncHelperInstance> MakeMockDataSyncHelperInstance() {
    return std::make_unique<MockDataSyncHelperInstance>();
}
