/*
 * Pays and logs the coins of a clear: PayClearReward and PayVideoHalf go through Pay, each with
 * its own log, while ClearRewardLog only returns the logging for a caller that pays another way.
 */
#include "play/hud/clear_reward.h"

#include "data/economy/marrowby_custom_logger.h"
#include "data/wallet/items.h"
#include "ui/coins/coin_reward.h"

namespace {

void LogEarned(LOG_FROM logFrom, int coins) {
    EconomyLog::SendEconomyLog(logFrom, LOG_TYPE::SUPPLY, ItemId::kCoin, coins);
    MarrowbyCustomLogger::InventoryLog(MarrowbyStatus::EARN, "clear", ItemId::kCoin, coins);
}

void LogEarnedByVideo(int coins) {
    MarrowbyCustomLogger::InventoryLog(MarrowbyStatus::EARN_AD, "clear", ItemId::kCoin, coins);
}

void Pay(Handle<ICoinDisplay> display, const CoinReward& reward) {
    if (reward.coins <= 0) return;
    // Announced before the credit: the counter shows the wallet less the coins in flight, so the
    // other order could let it jump ahead of them.
    if (display) display->WillGainCoin(reward.coins);
    CreditReward(reward);
}

}  // namespace

void PayClearReward(Handle<ICoinDisplay> display, LOG_FROM logFrom, int coins) {
    Pay(display, {.coins = coins, .log = [logFrom, coins] { LogEarned(logFrom, coins); }});
}

void PayVideoHalf(Handle<ICoinDisplay> display, int coins) {
    Pay(display, {.coins = coins, .log = [coins] { LogEarnedByVideo(coins); }, .where = "ads"});
}

// The amount is one half: 50 coins, doubled, log 50 as earned and 50 as earned by video.
Action ClearRewardLog(LOG_FROM logFrom, int coins, bool isDoubled) {
    return [logFrom, coins, isDoubled] {
        LogEarned(logFrom, coins);
        if (isDoubled) LogEarnedByVideo(coins);
    };
}
