#pragma once

#include "analytics/analytics_type.h"
#include "analytics/core/event_parameters.h"

// An event that could not be sent any more.
struct LogEventBackup {
    void Send() const;

    std::string eventName;
    ANALYTICS_TYPE analyticsType = ANALYTICS_TYPE::NONE;
    EventParameters eventParamData;
};

// On iOS the SDKs may crash when called during the quit, so events logged then are kept for the next start.
namespace BackupHandler {

inline constexpr char BACKUP_LOGS_OBJECT_KEY[] = "VantorPlatform_BackupLogs_Objects";
inline constexpr char OLD_BACKUP_LOGS_ARRAY_KEY[] = "VantorPlatform_BackupLogs_Array";
inline constexpr char OLD_BACKUP_LOGS_DICT_KEY[] = "VantorPlatform_BackupLogs_Dict";

void BindEvents();
void WantsToQuit();
// These two are safe from any thread.
bool CanOccurCrash();
void BackupLogEvent(LogEventBackup backup);

// Start-up hook: logs again what the last run kept.
void AfterSceneLoad();
std::vector<LogEventBackup> LoadBackupLogs();
void Clear();

}  // namespace BackupHandler
