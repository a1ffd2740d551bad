#pragma once

#include "screens/menu/menu_screen_handler.h"
#include "ui/widgets/progress_bar.h"

// What the screens that list packages or levels share.
class ListScreenHandler : public MenuScreenHandler {
public:
    void OnEscape() override { OnClickBackBtn(); }

    void OnClickBackBtn();
    void OnClickQuickHolidayMission();
    void ShowDailyRewardPopup();

    // How full the word book is. It lies under `hiddenWordsInfos`.
    Handle<MaskProgressBar> progressBar;
    Handle<SceneObject> hiddenWordsInfos;
    Handle<SceneObject> quickHolidayMissionImageTr;

protected:
    virtual void GoBack() = 0;

    // On every entry: all that lies above the list.
    void ShowHeader();
};
