#pragma once

#include "analytics/logs/marrowby_logger.h"

// The game's rows in the log of the wallet's movements, sent once the wallet has changed:
// `MarrowbyCustomLogger::InventoryLog(MarrowbyStatus::EARN, "clear", ItemId::kCoin, 20)`.
namespace MarrowbyCustomLogger {

using MarrowbyLogger::ExchangeLog, MarrowbyLogger::InventoryLog;
// An exchange whose gain a video paid for.
void AdExchangeLog(std::string_view where, std::string_view useItemId, int useCount, std::string_view earnItemId,
                   int earnCount);

void SetFirstStage(std::string_view currentLevel);
// Gives the rows the catalog's prices.
void InitLogItemValues();

}  // namespace MarrowbyCustomLogger
