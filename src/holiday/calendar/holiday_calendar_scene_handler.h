#pragma once

#include "holiday/calendar/holiday_level_button.h"
#include "screens/menu/menu_screen_handler.h"
#include "ui/coins/reward_progress_bar.h"
#include "ui/video/reward_video_handler.h"

// "HolidayCalendarScene": this month or the one before, the missions of the selected day, and the month's bonuses.
class HolidayCalendarSceneHandler final : public MenuScreenHandler {
public:
    void OnEnterScene(const Param& param) override;
    void OnLeaveScene() override;
    void OnEscape() override { OnClickBack(); }
    void SetTheme(GameUtility::THEME theme) override;

    void OnClickBack();
    void OnClickStore() override;
    void OnClickBeforeMonth();
    void OnClickAfterMonth();
    void OnClickLevelButton(HolidayLevelButton& button);
    void OnClickRewardVideoForUnlockPastDay();

    // The place of a week's Sunday in the first row, and the pitch.
    float cellStartX = 0, cellStartY = 0, cellGapX = 0, cellGapY = 0;
    Handle<SceneObject> calendarRoot;
    Handle<Label> selectedMonthLabel;
    Handle<SceneObject> beforeMonthBtn, afterMonthBtn;

    Handle<SceneObject> dayInfoRoot;
    Handle<Label> dayOfTheWeekLabel, dayLabel;
    std::vector<Handle<HolidayLevelButton>> levelButtons;
    Handle<SceneObject> unlockLayer;

    Handle<RewardProgressBar> progressBar;
    Handle<RewardVideoHandler> rewardVideo;
    style::ObjectList tm_nor_Objects;

private:
    void Subscribe();
    // Shows the date's month and selects its day.
    void UpdateCalendar(DateTime target);
    void SetCalendarCells(DateTime target);
    void ReleaseAllCalendarCells();

    void OnClickCalendarCell(HolidayCalendarCell& cell);
    void SelectCell(int day);
    void SetHolidayLevelButtons();
    void SetDayAndDayOfWeekLabel();

    void SetProgressBar();
    std::vector<bool>& BonusFlags() const;
    void OnProgressBarGainItem();

    void OnChangeRewardVideoActiveCallback(bool isActive);
    void OnShowVideoSuccessCallback();
    void SetActiveRewardVideoUnlockLayer(bool isActive);

    // As of entering.
    DateTime currentDate;
    int selectedMonth = 1;
    std::vector<Handle<HolidayCalendarCell>> calendarCells;
    Handle<HolidayCalendarCell> selectedCell;
    bool isRewardActive = false;
    // Only the video button answers while the reward bar runs.
    bool isLock = false;
    Sequence barRun;
    Subscriptions whileShown;
};
