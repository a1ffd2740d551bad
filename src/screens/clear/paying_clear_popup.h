#pragma once

#include "screens/clear/doubling_offer.h"
#include "screens/clear/package_clear_popup.h"

// Base of the clear popups of a package that always pays as it is cleared, and twice over after a video. The game
// pays the reward with the package's clear; the popup pays a video's half and flies the coins.
class PayingClearPopup : public PackageClearPopup {
public:
    // The package's reward, and where its coins start.
    DoublingOffer offer;
    Handle<SceneObject> claimCoinTr;

protected:
    // For Prepare: what the package has paid.
    void OfferReward(int coins);
    void OnVideoWatched() override;
    void ProcessNext() override;

private:
    // What the package has paid, as the offer stands.
    Payout PackagePayout() const;
};

// All of a package's clear popup, with the reward under the medal.
void BuildPayingClearView(PayingClearPopup& popup);
