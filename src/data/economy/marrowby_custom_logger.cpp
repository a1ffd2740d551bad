/*
 * Adds the game's own calls on top of the shared logger: a paired exchange row, the stage name and
 * the item prices.
 */
#include "data/economy/marrowby_custom_logger.h"

#include "analytics/logs/marrowby_stage.h"
#include "data/wallet/catalog.h"

namespace MarrowbyCustomLogger {

void AdExchangeLog(std::string_view where, std::string_view useItemId, int useCount, std::string_view earnItemId,
                   int earnCount) {
    // Both rows go through one transaction object, the item given up before the item earned.
    const MarrowbyTransactionLogger transaction;
    transaction.SendInventoryLog(MarrowbyStatus::USE, where, useItemId, useCount);
    transaction.SendInventoryLog(MarrowbyStatus::EARN_AD, where, earnItemId, earnCount);
}

void SetFirstStage(std::string_view currentLevel) { MarrowbyStage::SetStageName(currentLevel); }

void InitLogItemValues() {
    // Kept between calls once loaded. A failed load leaves it empty, so the next call tries again.
    static std::optional<MarrowbyScriptable> scriptableObject;
    if (!scriptableObject) scriptableObject = MarrowbyScriptable::Load();
    if (!scriptableObject) return;
    for (const InventoryItem& item : scriptableObject->inventoryItems)
        MarrowbyLogger::SetValue(item.id, item.unitPrice);
}

}  // namespace MarrowbyCustomLogger
