#pragma once

// Each of these builds one screen or popup into the current engine scene, hidden.
void BuildHolidayCalendarScene();
void BuildHolidayPlayScene();
void BuildClearHolidayMissionPopup();
void BuildDailyMissionPopup();

void RegisterCalendarCellTemplate();
