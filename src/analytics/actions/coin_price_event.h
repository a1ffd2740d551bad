#pragma once

#include "analytics/actions/action_event_base.h"

// Counts what the coins gained, or those spent, were worth, in hundredths.
class CoinPriceEvent final : public ActionEventBase {
public:
    using ActionEventBase::ActionEventBase;

    void AddPrice(float price);
    float TotalPrice() const;

private:
    std::string TotalPriceKey() const { return Key() + "_TotalPrice"; }
};
