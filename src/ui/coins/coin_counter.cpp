#include "ui/coins/coin_counter.h"

#include "data/economy/economy_log.h"
#include "data/economy/marrowby_custom_logger.h"
#include "data/wallet/wallet.h"
#include "ui/coins/coin_reward.h"

namespace {

Action GainLog(int coin, std::string logStr) {
    return [coin, logStr = std::move(logStr)] {
        EconomyLog::SendEconomyLog(LOG_FROM::NONE, LOG_TYPE::SUPPLY, ItemId::kCoin, coin, logStr);
        MarrowbyCustomLogger::InventoryLog(MarrowbyStatus::EARN, logStr, ItemId::kCoin, coin);
    };
}

}  // namespace

void CoinCounter::Init() {
    ResetWillGainCoin();
    counter->Init();
    if (starEffect) starEffect->Stop();
    UpdateCounter(false);
}

void CoinCounter::UpdateCounter(bool isAnimation) {
    const int total = Wallet::GetItemCount(ItemId::kCoin) + willGainCoin;
    // Compared with where the number is going: it may be just passing the total on its way elsewhere.
    if (total != counter->CurrentCount() || (!isAnimation && total != counter->Value()))
        counter->Set(total, isAnimation);
}

void CoinCounter::PreGain(int coin) {
    WillGainCoin(coin);
    UpdateCounter(true);
}

void CoinCounter::Gain(int coin, const std::string& logStr) {
    ResetWillGainCoin();
    CreditReward(this, {.coins = coin, .log = GainLog(coin, logStr)});
}

Sequence CoinCounter::GainWithAnimation(Vec3 from, int totalCoin, int coinUnit, std::string logStr, Action callback) {
    const Sequence sequence = Sequence(*this).OnComplete(std::move(callback));
    if (coinUnit <= 0 || totalCoin < coinUnit) return sequence;
    const Action log = GainLog(totalCoin, std::move(logStr));
    return sequence.Append(FlyReward(this, {.from = from, .coins = totalCoin, .unit = coinUnit, .log = log}));
}

void CoinCounter::PlayStarEffect() {
    if (starEffect && starEffect->IsActive()) starEffect->Play();
}
