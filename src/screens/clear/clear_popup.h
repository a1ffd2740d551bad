#pragma once

#include "play/hud/sliding_notice.h"
#include "screens/clear/paying_clear_popup.h"

// Offers the bonus challenge that follows the cleared level.
class BonusChallengeNotice final : public SlidingNotice {
public:
    BonusChallengeNotice() : SlidingNotice("BonusChallengeOverlayShow", "BonusChallengeOverlayHide") {}
};

// "ClearPopup", of the classic and smart modes. A cleared package pays a coin for each of its levels; the reward on the
// way is paid only for a video.
class ClearPopupHandler final : public PayingClearPopup {
public:
    void OnClickBonusChallengeNoticeCheck();

    Handle<BonusChallengeNotice> bonusChallengeNotice;

private:
    void Prepare(const Data::Package& package) override;
    void OnVideoWatched() override;
    void ProcessNext() override;
    void HideNotice();
};

void BuildClearPopup();
