/*
 * Keeps events logged during an iOS quit in the preferences and logs them again at the next start.
 * The quit signal sets a flag that CanOccurCrash reads, and the router then hands events to
 * BackupLogEvent instead of to the senders. The list in memory is the source of each write, so
 * AfterSceneLoad must read the stored list before a new backup replaces it.
 */
#include "analytics/core/backup_handler.h"

#include <atomic>

#include "analytics/analytics_helper.h"
#include "engine/io/prefs.h"
#include "engine/loop/application.h"
#include "platform/application_util.h"
#include "platform/diagnostics/debugger.h"
#include "platform/json/simple_json_converter.h"

void LogEventBackup::Send() const { AnalyticsHelper::LogEvent(eventName, analyticsType, eventParamData); }

namespace BackupHandler {
namespace {

using Json = nlohmann::ordered_json;

// Atomic because logging threads read it while the quit handler sets it. Nothing here sets it
// back.
std::atomic<bool> isApplicationQuitting = false;
std::mutex backupMutex;
std::vector<LogEventBackup> backupLogs;

// The caller holds backupMutex. The whole list is written after each event, so what is stored is
// complete up to the last one, whenever the process ends.
void BackupAllLogEvent() try {
    Json list = Json::array();
    for (const LogEventBackup& log : backupLogs)
        list.push_back({{"eventName", log.eventName},
                        {"analyticsType", log.analyticsType},
                        {"eventParamData", log.eventParamData}});
    Prefs::SetString(BACKUP_LOGS_OBJECT_KEY, SimpleJsonConverter::Serialize(list));
} catch (const std::exception& failure) {
    Debugger::Assert(false, fmt::format("BackupAllLogEventArray Failed {}", failure.what()));
}

void DeleteKeys() {
    for (const char* key : {OLD_BACKUP_LOGS_ARRAY_KEY, OLD_BACKUP_LOGS_DICT_KEY, BACKUP_LOGS_OBJECT_KEY})
        Prefs::DeleteKey(key);
}

}  // namespace

void BindEvents() { Application::quitting.Subscribe(Owner::App(), WantsToQuit); }

void WantsToQuit() {
    Debugger::Log("-------- AnalyticsManager :: WantsToQuit");
    isApplicationQuitting = true;
}

bool CanOccurCrash() { return isApplicationQuitting && ApplicationUtil::IsRuntimeIOS(); }

void BackupLogEvent(LogEventBackup backup) {
    const std::lock_guard lock(backupMutex);
    backupLogs.push_back(std::move(backup));
    BackupAllLogEvent();
}

void AfterSceneLoad() {
    const auto loadedBackupLogs = LoadBackupLogs();
    // The keys go before the sending, so that a failure while sending cannot repeat the same
    // events at every start, and an event backed up again meanwhile is not deleted.
    DeleteKeys();
    for (const LogEventBackup& log : loadedBackupLogs) log.Send();
}

std::vector<LogEventBackup> LoadBackupLogs() try {
    if (!Prefs::HasKey(BACKUP_LOGS_OBJECT_KEY)) {
        Debugger::Log("BackupLogs not found");
        return {};
    }
    std::vector<LogEventBackup> logs;
    // An entry without parameters is skipped. One without a name or a mask throws, and the handler
    // below then returns an empty list.
    for (const Json& entry : SimpleJsonConverter::Deserialize<Json::array_t>(Prefs::GetString(BACKUP_LOGS_OBJECT_KEY)))
        if (const Json data = entry.value("eventParamData", Json()); !data.is_null())
            logs.push_back({entry.at("eventName"), entry.at("analyticsType"), data.get<EventParameters>()});
    return logs;
} catch (const Json::exception& failure) {
    Debugger::Assert(false, fmt::format("LoadBackupLogs Failed {}", failure.what()));
    return {};
}

void Clear() {
    const std::lock_guard lock(backupMutex);
    DeleteKeys();
    backupLogs.clear();
}

}  // namespace BackupHandler
