#pragma once

#include "analytics/logs/clear_info_data.h"

// Parks a level's run in the preference store while the game is in the background, where the system may end it.
namespace ClearInfoDataSerializer {

bool HasSavedLog();
void SaveLog(const ClearInfoData& data);
// Nothing when none is parked or it is unreadable.
std::optional<ClearInfoData> LoadSavedLog();
void RemoveSavedLog();

}  // namespace ClearInfoDataSerializer
