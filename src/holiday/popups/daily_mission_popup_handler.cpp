/*
 * Counts and logs each opening of the day's invitation, marks it for today and fills the bar with
 * the reward days of the current month. Both ways out log their action before the base class
 * closes the popup.
 */
#include "holiday/popups/daily_mission_popup_handler.h"

#include "analytics/analytics_helper.h"
#include "data/levels/data_container.h"
#include "data/system_config.h"
#include "engine/time/clock.h"
#include "holiday/missions/mission_days.h"
#include "screens/daily/daily_offers.h"

namespace {

void LogAction(const char* action) {
    AnalyticsHelper::LogEvent("GW_DMPopup", {action, GetSaveData().enterDMPopupCount});
}

}  // namespace

void DailyMissionPopupHandler::OnEnterPopup(const Param&) {
    // Raised before LogAction reads it: from 0, the first opening logs "Enter" with 1, and its
    // "Close" or "Play" carries the same 1.
    ++GetSaveData().enterDMPopupCount;
    StoreSaveData();
    LogAction("Enter");
    DailyOffers::kLastMission.SetToday();
    SetProgressBar();
}

void DailyMissionPopupHandler::SetProgressBar() {
    progressBar->SetMaxValue(SystemConfig::DailyMissionRewardDaysRange);
    progressBar->SetValue(DailyMissions::RewardDays(Clock::Today().Month()));
}

void DailyMissionPopupHandler::OnClickClose() {
    LogAction("Close");
    GamePopup::OnClickClose();
}

void DailyMissionPopupHandler::OnClickPlayNow() {
    LogAction("Play");
    TapAndClose(PopupOutcome::kPlay);
}
