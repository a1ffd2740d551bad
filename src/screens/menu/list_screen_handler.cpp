/*
 * Answers the back and calendar buttons of the list screens and refreshes their header, while each
 * screen decides in GoBack where back leads.
 */
#include "screens/menu/list_screen_handler.h"

#include "data/levels/data_container.h"
#include "data/system_config.h"
#include "screens/daily/daily_offers.h"

void ListScreenHandler::OnClickBackBtn() {
    PlayTapSound();
    GoBack();
}

void ListScreenHandler::OnClickQuickHolidayMission() {
    PlayTapSound();
    OpenCalendar();
}

void ListScreenHandler::ShowDailyRewardPopup() {
    if (DailyOffers::IsRewardDue()) QueuePayingPopup("DailyRewardPopup");
}

void ListScreenHandler::ShowHeader() {
    ShowCoinsAndBookNotice();
    // The maximum goes in first, so that the value is measured against the right full mark.
    progressBar->SetMaxValue(SystemConfig::MaxHiddenWordCount);
    progressBar->SetValue(GetSaveData().CurrentHiddenWordsBook().size());
    // The short cut must not lead round the main screen's lock.
    quickHolidayMissionImageTr->SetActive(SystemConfig::IsUnlockDailyMission());
}
