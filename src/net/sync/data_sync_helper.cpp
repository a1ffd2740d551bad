/*
 * Connects login events to a cloud back end and chooses how each sync finds the player's data. A
 * login event records a new account, or has a restored one checked or migrated, and then sets
 * isFinishedInit, which waiting syncs poll every frame. A sync then goes by the account of a login
 * made in this run, by the account of a duplicate login, or by the sync id kept in the prefs.
 * BeforeSceneLoad has to run before the first login event, since a sync waits until one has been
 * handled.
 */
#include "net/sync/data_sync_helper.h"

#include "engine/io/prefs.h"
#include "engine/tasks/waits.h"
#include "net/login/login_helper.h"
#include "platform/diagnostics/debugger.h"
#include "platform/tasks/task_manager.h"
#include "platform/util/encoding.h"
#include "platform/util/prefs_util.h"

namespace DataSyncHelper {
namespace {

using Text = const std::string&;

constexpr char kSyncIdKey[] = "DSH_SYNC_ID";
constexpr char kDeviceIdKey[] = "DSH_DEVICE_ID";
constexpr char kMigrationKey[] = "DSH_COMPLETED_MIGRATION_5";
constexpr char kNoDeviceId[] = "NONE";

std::unique_ptr<DataSyncHelperInstance> instance;
bool isDuplicateLogin = false;
std::optional<std::string> customSyncId;
bool isFinishedInit = false;
// Of a login made in this run; a restored one leaves them empty.
std::string loggedInBridgeName;
std::string loggedInUniqueId;

// The mock is built on first use, so paths and urls set before SetInstance go to the mock and are
// lost with it. Install the back end first, then configure it.
DataSyncHelperInstance& Instance() {
    if (!instance) instance = MakeMockDataSyncHelperInstance();
    return *instance;
}

void Store(const char* key, Text value) {
    Prefs::SetString(key, value);
    Prefs::Save();
}

std::string DeviceId() { return Prefs::GetString(kDeviceIdKey, kNoDeviceId); }
bool IsCompletedMigration() { return PrefsUtil::GetBool(kMigrationKey); }

void EnsureDeviceId() {
    // A missing id reads as the marker and not as an empty string, so the test is against the
    // marker.
    if (DeviceId() == kNoDeviceId) Store(kDeviceIdKey, Encoding::NewGuid() + "_DEVICEID");
}

void OnMigrated(Text syncId) {
    Debugger::Log("----------- DataSyncHelper :: MigrateSyncId : migrate complete ?");
    // An empty id leaves the migration flag unset, so a later Init without a sync id tries again.
    // The init counts as finished either way, or waiting syncs would never go on.
    if (!syncId.empty()) {
        PrefsUtil::SetBool(kMigrationKey, true);
        Store(kSyncIdKey, syncId);
    }
    isFinishedInit = true;
}

void OnDuplicateLoginChecked(bool isDuplicate) {
    // Or-ed in, so a later negative check does not take back a duplicate that no sync has answered
    // yet.
    isDuplicateLogin |= isDuplicate;
    Debugger::Log("------- CheckDuplicateLogin result : {}", BoolText(isDuplicate));
    isFinishedInit = true;
}

void Init(Text bridgeName, Text uniqueId) {
    // Holds syncs back and makes SaveJson refuse until the check or the migration has answered.
    isFinishedInit = false;
    EnsureDeviceId();
    if (!SyncId().empty()) {
        Debugger::Log("------- CheckDuplicateLogin");
        Instance().CheckDuplicateLogin(SyncId(), bridgeName, uniqueId, OnDuplicateLoginChecked);
    } else if (!IsCompletedMigration() && Instance().IsPossibleToSync()) {
        Debugger::Log("----------- DataSyncHelper :: MigrateSyncId : start for {}", LoginHelper::UserId());
        // The condition above asks the back end directly, because this namespace's own
        // IsPossibleToSync also wants a sync id or a login made in this run, and a migration is
        // there to supply the id.
        Instance().MigrateSyncId(bridgeName, uniqueId, LoginHelper::UserId(), OnMigrated);
    } else {
        Debugger::Log("---------- Nothing ... Init Finished.. but failed");
        isFinishedInit = true;
    }
}

void Ready(Text bridgeName, Text uniqueId) {
    Debugger::Log("----------- DataSyncHelper :: Ready");
    EnsureDeviceId();
    // A non-empty unique id sends the syncs from here until Reset through SyncAfterFreshLogin.
    loggedInBridgeName = bridgeName;
    loggedInUniqueId = uniqueId;
    isFinishedInit = true;
}

void Reset() {
    Debugger::Log("----------- DataSyncHelper :: Reset");
    loggedInBridgeName.clear();
    loggedInUniqueId.clear();
    // Syncs asked for after a logout wait for the next login. The sync id and the device id stay
    // in the prefs.
    isFinishedInit = false;
}

// The data can be found only by a sync id or by an account, so one of them must be there before
// the back end is asked.
bool IsPossibleToSync() { return !(SyncId().empty() && loggedInUniqueId.empty()) && Instance().IsPossibleToSync(); }

bool IsUsableKey(Text key) {
    if (key.empty()) Debugger::Log("key(path) is null or empty !!");
    return !key.empty();
}

void CheckSignUp(const SyncResult& result) {
    // Runs before the caller's callback, which gets the result by mutable reference and could
    // change its type.
    if (result.Type() == SyncResult::TYPE::NOT_EXIST) OnSignUp.Raise(ToString(LoginHelper::LoggedInType()));
}

void SyncAfterFreshLogin(Text key, SyncCallback callback) {
    // Read before Store, which makes SyncId() non-empty. With no stored id and the custom id
    // "abc", "abc" is stored and proposed; if the back end answers "xyz", that replaces it. The
    // next sync proposes kNoSyncId and ignores the id in the answer.
    const bool isFirst = SyncId().empty();
    if (isFirst) Store(kSyncIdKey, customSyncId.value_or(Encoding::NewGuid() + "_SYNCID"));
    Debugger::Log("---- SyncWithUniqueId");
    Instance().SyncWithUniqueId(DeviceId(), loggedInBridgeName, loggedInUniqueId, key, LoginHelper::UserId(),
                                isFirst ? SyncId() : DataSyncHelperInstance::kNoSyncId,
                                [isFirst, callback](SyncResult& result, Text fixedNewSyncId) {
                                    if (isFirst && !fixedNewSyncId.empty()) Store(kSyncIdKey, fixedNewSyncId);
                                    CheckSignUp(result);
                                    CallIfSet(callback, result);
                                });
}

void SyncAfterDuplicateLogin(Text key, SyncCallback callback) {
    const auto answer = [callback](SyncResult& result, Text) {
        // Only a success is relabelled, so NOT_EXIST still reaches CheckSignUp and failures keep
        // their own type.
        if (result.Type() == SyncResult::TYPE::SUCCESS) result.SetType(SyncResult::TYPE::DUPLICATE_LOGIN);
        // Cleared on any answer, so the next sync goes by the stored sync id.
        isDuplicateLogin = false;
        CheckSignUp(result);
        CallIfSet(callback, result);
    };
    Instance().SyncWithUniqueId(DeviceId(), LoginHelper::LoggedInBridgeName(), LoginHelper::LoggedInUniqueId(), key,
                                LoginHelper::UserId(), DataSyncHelperInstance::kNoSyncId, answer);
}

// The key is taken by value because the routine outlives the call that started it.
Routine SyncOnceInitialized(std::string key, SyncCallback callback) {
    // Waits at least one frame even when the init is finished, so the callback does not run inside
    // Sync.
    do co_await NextFrame{};
    while (!isFinishedInit);

    if (!IsPossibleToSync()) {
        DummySyncResult result(SyncResult::TYPE::NOT_POSSIBLE_TO_SYNC);
        CallIfSet(callback, result);
    } else if (!loggedInUniqueId.empty()) {
        // Tested ahead of isDuplicateLogin, so a flag left from a restored login has no effect
        // while this account is known.
        SyncAfterFreshLogin(key, callback);
    } else if (isDuplicateLogin) {
        SyncAfterDuplicateLogin(key, callback);
    } else {
        Instance().SyncWithSyncId(DeviceId(), SyncId(), key, callback);
    }
}

Task<ErrorReason> RemoveUserDataInCloud() {
    if (!IsPossibleToRemoveUserData()) co_return ErrorReason{false, "Not PossibleToRemoveUserData"};
    auto removal =
        Instance().RemoveUserData(LoginHelper::LoggedInBridgeName(), LoginHelper::LoggedInUniqueId(), SyncId());
    co_return co_await removal;
}

}  // namespace

void BeforeSceneLoad() {
    LoginHelper::OnSuccessLogin.Subscribe(Owner::App(), Ready);
    LoginHelper::OnSuccessLogout.Subscribe(Owner::App(), Reset);
    LoginHelper::OnInitWithLoggedIn.Subscribe(Owner::App(), Init);
}

void SetInstance(std::unique_ptr<DataSyncHelperInstance> newInstance) { instance = std::move(newInstance); }
void SetUserDataRootPath(std::string rootPath) { Instance().SetUserDataRootPath(std::move(rootPath)); }
void SetOccupiedSyncIdRootPath(std::string rootPath) { Instance().SetOccupiedSyncIdRootPath(std::move(rootPath)); }
void SetDatabaseUrl(Text url) { Instance().SetDatabaseUrl(url); }
void SetFunctionUrl(Text url) { Instance().SetFunctionUrl(url); }

std::string SyncId() { return Prefs::GetString(kSyncIdKey); }
void SetCustomSyncId(std::string syncId) { customSyncId = std::move(syncId); }
void ChangeLocalSyncId(Text newSyncId) { Store(kSyncIdKey, newSyncId); }

void UploadLocalSyncId(BoolCallback callback) {
    if (!LoginHelper::IsLogin()) {
        Debugger::Error("you must login before UploadLocalSyncId");
        return CallIfSet(callback, false);
    }
    Instance().SaveSyncId(SyncId(), LoginHelper::LoggedInBridgeName(), LoginHelper::LoggedInUniqueId(), callback);
}

void Sync(std::string key, SyncCallback callback) {
    TaskManager::StartRoutine(SyncOnceInitialized(std::move(key), std::move(callback)));
}

void SaveJson(Text key, Text jsonStr, BoolCallback callback) {
    if (!isFinishedInit) Debugger::Log("DataSyncHelper need Initialize by Login");
    // Unlike Sync, a save does not wait for a login: the callback gets false at once, and the
    // caller has to save again later.
    if (!isFinishedInit || !IsUsableKey(key) || !IsPossibleToSync()) return CallIfSet(callback, false);
    Instance().SaveData(key, DeviceId(), SyncId(), jsonStr, callback);
}

void RemoveData(Text key, BoolCallback callback) {
    if (!IsUsableKey(key) || !IsPossibleToSync()) return CallIfSet(callback, false);
    Instance().RemoveData(key, DeviceId(), SyncId(), callback);
}

bool IsPossibleToRemoveUserData() {
    // The checks below stop at the first empty value, so only that one is logged.
    const auto has = [](Text value, const char* name) {
        if (value.empty()) Debugger::Log("DataSyncHelper.IsPossibleToRemoveUserData empty {}", name);
        return !value.empty();
    };
    return has(LoginHelper::LoggedInBridgeName(), "LoggedInBridgeName") &&
           has(LoginHelper::LoggedInUniqueId(), "LoggedInUniqueId") && has(SyncId(), "SyncId");
}

Task<ErrorReason> RemoveUserData() {
    ErrorReason result;
    try {
        result = co_await RemoveUserDataInCloud();
    } catch (...) {
        // An exception carries no reason here, so the event gets an empty one, and the exception
        // goes on to whoever awaits the task.
        OnRemoveUserDataFailed.Raise("");
        throw;
    }
    // The local ids go only once the cloud data is gone, since another attempt needs the sync id.
    // With the migration flag deleted too, a later Init may migrate again, and the next login
    // event makes a new device id.
    if (result.isOk)
        for (const char* key : {kSyncIdKey, kDeviceIdKey, kMigrationKey}) Prefs::DeleteKey(key);
    else
        OnRemoveUserDataFailed.Raise(result.reason);
    co_return result;
}

}  // namespace DataSyncHelper
