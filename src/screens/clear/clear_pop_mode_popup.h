#pragma once

#include "screens/clear/package_clear_popup.h"

namespace PopMode {

// "ClearPopModePopup". Its rewards are paid only for a watched video.
class ClearPopModePopupHandler final : public PackageClearPopup {
private:
    void Prepare(const Data::Package& package) override;
    void OnChangeRewardVideoActiveCallback(bool isActive) override;
    void OnVideoWatched() override;
    void ProcessNext() override;

    int rewardCoin = 0;
    bool isDoneCheckRewardAvailable = false;
    // One of the last two hard packages.
    bool clearLastCase = false;
};

}  // namespace PopMode

void BuildClearPopModePopup();
