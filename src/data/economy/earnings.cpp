/*
 * Changes the wallet first and then runs the log action at once.
 */
#include "data/economy/earnings.h"

#include "data/economy/marrowby_custom_logger.h"
#include "data/wallet/wallet.h"

void EarnInPlay(LOG_FROM from, std::string_view itemId, int count) {
    Wallet::Gain(itemId, count, "clear");
    EarningLog(from, std::string(itemId), count)();
}

Action EarningLog(LOG_FROM from, std::string itemId, int count) {
    // Owns its copy of the id, so the action may run after the caller's text is gone.
    return [from, itemId = std::move(itemId), count] {
        EconomyLog::SendEconomyLog(from, LOG_TYPE::SUPPLY, itemId, count);
        MarrowbyCustomLogger::InventoryLog(MarrowbyStatus::EARN, "clear", itemId, count);
    };
}
