#pragma once

#include "screens/clear/paying_clear_popup.h"

namespace ProMode {

// "ClearProModePopup". A cleared package pays its own reward, which the game pays with the clear of its last level.
class ClearProModePopupHandler final : public PayingClearPopup {
private:
    const Data::Package* FindPackage() const override;
    std::string PromotionZone() const override { return "ClearPopup"; }
    void Prepare(const Data::Package& package) override { OfferReward(package.reward); }
};

}  // namespace ProMode
