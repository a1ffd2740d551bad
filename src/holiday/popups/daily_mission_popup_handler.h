#pragma once

#include "screens/popups/game_popup.h"
#include "ui/widgets/progress_bar.h"

// "DailyMissionPopup": the day's invitation to the calendar. It closes with "play" or "close".
class DailyMissionPopupHandler final : public GamePopup {
public:
    DailyMissionPopupHandler() : GamePopup(PopupOutcome::kClose) {}

    void OnEnterPopup(const Param&) override;
    void OnClickClose() override;
    void OnClickPlayNow();

    Handle<MaskProgressBar> progressBar;

private:
    void SetProgressBar();
};
