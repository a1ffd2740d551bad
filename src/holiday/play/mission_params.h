#pragma once

#include "engine/base/handle.h"

namespace HolidayMode {

class InGameUiManager;

// Of "HolidayPlayScene". The level must have been given its board.
struct MissionParam {
    int month = 0;
    // In the month's list.
    int levelIdx = -1;
};

// Of "ClearHolidayMissionPopup". The coins of a first clear are paid already, in the save that stored the won mission.
struct MissionResultParam {
    int searchCount = 0;
    int goalCount = 0;
    // Before this game.
    bool isAlreadyClear = false;
    Handle<InGameUiManager> uiManager;
};

namespace MissionOutcome {
inline constexpr char kExit[] = "exit";
inline constexpr char kContinue[] = "continue";
}  // namespace MissionOutcome

}  // namespace HolidayMode
