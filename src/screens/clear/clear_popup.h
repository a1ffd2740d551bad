#pragma once

#include "play/hud/sliding_notice.h"
#include "screens/clear/doubling_offer.h"
#include "screens/clear/package_clear_popup.h"

// Offers the bonus challenge that follows the cleared level.
class BonusChallengeNotice final : public SlidingNotice {
public:
    BonusChallengeNotice() : SlidingNotice("BonusChallengeOverlayShow", "BonusChallengeOverlayHide") {}
};

// "ClearPopup", of the classic and smart modes. A cleared package pays a coin for each of its levels; the reward on the
// way is paid only for a video.
class ClearPopupHandler final : public PackageClearPopup {
public:
    void OnClickBonusChallengeNoticeCheck();

    Handle<BonusChallengeNotice> bonusChallengeNotice;
    // The package's reward, and where its coins start.
    DoublingOffer offer;
    Handle<SceneObject> claimCoinTr;

private:
    void Prepare(const Data::Package& package) override;
    void OnVideoWatched() override;
    void ProcessNext() override;
    void HideNotice();
};

void BuildClearPopup();
