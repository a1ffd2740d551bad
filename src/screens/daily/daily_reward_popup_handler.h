#pragma once

#include "engine/draw/label.h"
#include "engine/draw/sprite.h"
#include "screens/daily/daily_offers.h"
#include "screens/popups/game_popup.h"
#include "ui/coins/coin_counter.h"

// A ladder of seven gifts, of which the player takes one a day by closing the popup. A missed day costs nothing.
class DailyRewardPopupHandler final : public GamePopup {
public:
    static constexpr int DAILY = DailyOffers::kRewardDays;
    static constexpr std::array<int, DAILY> kCoins{10, 15, 20, 25, 30, 40, 50};

    void OnEnterPopup(const Param&) override;
    void OnClickClose() override { OnClosePopup(); }
    void OnClosePopup();

    Handle<CoinCounter> coinCounter;
    // By day.
    style::ObjectList todayObjects, pastObjects;
    std::vector<Handle<Label>> dayLabels, priceLabels;
    std::vector<Handle<Sprite>> coinIcons;
    Handle<Label> claimLabel;

private:
    void Claim(int day);

    // The day that closing gives, if any.
    std::optional<int> today;
    bool isClaiming = false;
};
