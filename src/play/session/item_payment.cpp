/*
 * Pays for one use of a help from the wallet, with the matching item before coins. Charge does not
 * ask CanPay itself, so that is left to the caller.
 */
#include "play/session/item_payment.h"

#include "data/economy/economy_log.h"
#include "data/economy/marrowby_custom_logger.h"
#include "data/wallet/wallet.h"

bool ItemPayment::HasItem() const { return !itemId.empty() && Wallet::GetItemCount(itemId) > 0; }

bool ItemPayment::CanPay() const { return HasItem() || Wallet::GetItemCount(ItemId::kCoin) >= price; }

void ItemPayment::Charge() const {
    // Settled once, before Wallet::Use lowers the count: after the last item is spent, HasItem
    // would say false.
    const bool usesItem = HasItem();
    const std::string id(usesItem ? itemId : ItemId::kCoin);
    const int count = usesItem ? 1 : price;

    Wallet::Use(id, count, reason);
    Wallet::Save();
    EconomyLog::SendEconomyLog(LOG_FROM::ON_PLAYING, LOG_TYPE::CONSUMPTION, id, count);
    MarrowbyCustomLogger::InventoryLog(MarrowbyStatus::USE, "playscene", id, count);
}
