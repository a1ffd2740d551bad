#include "engine/base/strings.h"
#include "net/sync/data_sync_helper_instance.h"
#include "net/sync/sync_function_client.h"
#include "net/sync/sync_messages.h"
#include "platform/diagnostics/debugger.h"

namespace Protocol = DataSyncProtocol;
using flatbuffers::GetString;
using SyncMessages::Build;

namespace {

using Bytes = VantorModule::Network::Bytes;

std::string databaseUrl;

void AssertNotLocal(const std::string& url) {
    Debugger::Assert(!Strings::Contains(url, "localhost"), "Don't use localhost url at Deploy version.");
}

template <class Response>
bool IsSuccess(const Response* response) {
    return response && response->Result() == Protocol::SyncResult::Success;
}

ErrorReason ReasonOf(const Protocol::RemoveUserResponse* response) {
    if (!response) return {false, "Null Response"};
    if (IsSuccess(response)) return ErrorReason::Ok();
    const std::string name = EnumNameSyncResult(response->Result());
    return {false, name.empty() ? std::to_string(static_cast<int>(response->Result())) : name};
}

class RemoteDataSyncHelperInstance final : public DataSyncHelperInstance, public Tracked {
    void MigrateSyncId(Text bridgeName, Text uniqueId, Text appServicesUserId, SyncIdCallback callback) override {
        Call<Protocol::MigrateSyncIdResponse>(
            "migrateSyncId",
            Build(Protocol::CreateMigrateSyncIdRequestDirect, bridgeName, uniqueId, appServicesUserId,
                  occupiedSyncIdRootPath),
            [callback](const auto* response) { CallIfSet(callback, response ? GetString(response->SyncId()) : ""); });
    }

    void SyncWithSyncId(Text deviceId, Text syncId, Text key, SyncCallback callback) override {
        const Bytes request = Build(Protocol::CreateSyncWithSyncIdRequestDirect, key, deviceId, syncId);
        Call<Protocol::SyncResponse>("syncWithSyncId", request, [self = Handle(*this), callback](const auto* response) {
            RemoteSyncResult result = TakeSyncAnswer(self, response);
            CallIfSet(callback, result);
        });
    }

    void SyncWithUniqueId(Text deviceId, Text bridgeName, Text uniqueId, Text key, Text appServicesUserId,
                          Text newSyncId, UniqueIdCallback callback) override {
        const Bytes request = Build(Protocol::CreateSyncWithUniqueIdRequestDirect, key, deviceId, bridgeName, uniqueId,
                                    appServicesUserId, newSyncId, occupiedSyncIdRootPath);
        Call<Protocol::SyncWithUniqueIdResponse>(
            "syncWithUniqueId", request, [self = Handle(*this), callback](const auto* response) {
                RemoteSyncResult result = TakeSyncAnswer(self, response);
                const std::string fixedNewSyncId = response ? GetString(response->FixedNewSyncId()) : "";
                CallIfSet(callback, result, fixedNewSyncId == kNoSyncId ? "" : fixedNewSyncId);
            });
    }

    bool IsPossibleToSync() override { return !databaseUrl.empty() && SyncFunctionClient::IsPossibleToUse(); }

    void SaveData(Text key, Text deviceId, Text syncId, Text jsonStr, BoolCallback callback) override {
        if (!isWritable) return CallIfSet(callback, false);
        const Bytes request = Build(Protocol::CreateSaveDataRequestDirect, key, deviceId, syncId, jsonStr);
        Call<Protocol::SaveDataResponse>("saveData", request, [self = Handle(*this), callback](const auto* response) {
            if (self && response && response->Result() == Protocol::SyncResult::NotMyData) {
                Debugger::Log("SaveData :: NotMyData. set isWritable false");
                self->isWritable = false;
            }
            CallIfSet(callback, IsSuccess(response));
        });
    }

    void RemoveData(Text key, Text deviceId, Text syncId, BoolCallback callback) override {
        Call<Protocol::RemoveDataResponse>(
            "removeData", Build(Protocol::CreateRemoveDataRequestDirect, key, deviceId, syncId),
            [callback](const auto* response) { CallIfSet(callback, IsSuccess(response)); });
    }

    Task<ErrorReason> RemoveUserData(std::string bridgeName, std::string uniqueId, std::string syncId) override {
        const Promise<ErrorReason> outcome;
        Call<Protocol::RemoveUserResponse>("removeUser",
                                           Build(Protocol::CreateRemoveUserRequestDirect, bridgeName, uniqueId, syncId),
                                           [outcome](const auto* response) { outcome.Resolve(ReasonOf(response)); });
        return outcome.Result();
    }

    void SaveSyncId(Text newSyncId, Text bridgeName, Text uniqueId, BoolCallback callback) override {
        Call<Protocol::SaveSyncIdResponse>(
            "saveSyncId",
            Build(Protocol::CreateSaveSyncIdRequestDirect, newSyncId, bridgeName, uniqueId, occupiedSyncIdRootPath),
            [callback](const auto* response) { CallIfSet(callback, IsSuccess(response)); });
    }

    void CheckDuplicateLogin(Text syncId, Text bridgeName, Text uniqueId, BoolCallback callback) override {
        Call<Protocol::CheckDuplicateLoginResponse>(
            "checkDuplicateLogin",
            Build(Protocol::CreateCheckDuplicateLoginRequestDirect, syncId, bridgeName, uniqueId),
            [callback](const auto* response) { CallIfSet(callback, response && response->Result()); });
    }

    void SetDatabaseUrl(Text url) override {
        AssertNotLocal(url);
        databaseUrl = url;
    }

    void SetFunctionUrl(Text url) override {
        AssertNotLocal(url);
        SyncFunctionClient::SetUrl(url);
    }

    // The answer gets null when no sound response came.
    template <class Response>
    void Call(Text operation, const Bytes& request, std::function<void(const Response*)> answer) const {
        SyncFunctionClient::Send(databaseUrl, userDataRootPath, "DataSync/" + operation, request,
                                 [answer](const WebRequestError&, const std::optional<Bytes>& bytes) {
                                     answer(bytes ? SyncMessages::Read<Response>(*bytes) : nullptr);
                                 });
    }

    // Having seen what the cloud holds, the device may write again.
    template <class Response>
    static RemoteSyncResult TakeSyncAnswer(Handle<RemoteDataSyncHelperInstance> self, const Response* response) {
        if (!response) return RemoteSyncResult(SyncResult::TYPE::CONNECTION_FAIL);
        if (self) self->isWritable = true;
        return RemoteSyncResult(static_cast<SyncResult::TYPE>(response->Result()), GetString(response->SyncId()),
                                GetString(response->Data()));
    }
};

}  // namespace

std::unique_ptr<DataSyncHelperInstance> MakeRemoteDataSyncHelperInstance() {
    return std::make_unique<RemoteDataSyncHelperInstance>();
}
