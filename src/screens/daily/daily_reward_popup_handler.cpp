/*
 * Fills the ladder of gifts on opening and pays the due one on closing. OnEnterPopup settles
 * `today` once, and OnClosePopup, which the close and claim buttons share, claims that day or
 * simply closes when there is none.
 */
#include "screens/daily/daily_reward_popup_handler.h"

#include <fmt/format.h>

#include "engine/io/prefs.h"
#include "ui/director/scene.h"

namespace {
constexpr int kCoinUnit = 5;
}

void DailyRewardPopupHandler::OnEnterPopup(const Param&) {
    coinCounter->Init();
    isClaiming = false;

    // The number of gifts taken is also the index of the next one: after three, index 3 is the
    // fourth card. A negative value counts as none taken.
    const int next = std::max(Prefs::GetInt(DailyOffers::kRewardDayKey), 0);
    const bool isDue = DailyOffers::kLastReward.IsDue();
    // After all seven the index is past the last card, so nothing is left to claim.
    today = isDue && next < DAILY ? std::optional(next) : std::nullopt;

    ShowOnly(todayObjects, next);
    for (int day = 0; day < DAILY; ++day) {
        dayLabels[day]->SetText(day == next ? "TODAY" : fmt::format("Day {0}", day + 1));
        priceLabels[day]->SetText(std::to_string(kCoins[day]));
        coinIcons[day]->SetSprite(day == next ? "coin_shine" : "coin_1");
        pastObjects[day]->SetActive(day < next || (day == next && !isDue));
    }
    claimLabel->SetText(today ? "CLAIM" : "OK");
}

void DailyRewardPopupHandler::OnClosePopup() {
    // The popup is already closing by itself once the coins have landed.
    if (isClaiming) return;
    if (!today) return TapAndClose();
    PlayTap();
    Claim(*today);
}

void DailyRewardPopupHandler::Claim(int day) {
    isClaiming = true;
    // The scene stays locked during the flight; the callback unlocks it just before closing.
    Scene::Lock();
    // Saved with the coins.
    Prefs::SetInt(DailyOffers::kRewardDayKey, day + 1);
    DailyOffers::kLastReward.MarkToday();

    pastObjects[day]->SetActive(true);
    coinCounter->GainWithAnimation(todayObjects[day]->Position(), kCoins[day], kCoinUnit, "SEVEN_REWARD", [this] {
        Scene::Unlock();
        Close();
    });
}
