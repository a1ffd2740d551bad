#pragma once

#include <string>
#include <string_view>

enum class MarrowbyStatus { USE = 1, EARN = 2, EARN_AD = 3, EARN_IAP = 4, BUY = 5 };
// "Use", "Earn", "Earn_ad", "Earn_iap" or "Buy".
std::string ToString(MarrowbyStatus status);

// The rows of one exchange, which share a transaction id. Each row is one "Marrowby" event.
class MarrowbyTransactionLogger {
public:
    MarrowbyTransactionLogger();

    // With the item's value and what the wallet holds of it now.
    void SendInventoryLog(MarrowbyStatus status, std::string_view where, std::string_view itemId, int count) const;
    void SendLog(MarrowbyStatus status, std::string_view where, std::string_view itemId, int count, float totalPrice,
                 int totalCount) const;

private:
    std::string transactionId;
};

// The log of the wallet's gains and uses.
namespace MarrowbyLogger {

// The money value of one such item.
void SetValue(std::string itemId, float value);
float GetTotalPrice(std::string_view itemId, int count);
// The name to send in place of the id.
void SetAlias(std::string itemId, std::string alias);
std::string GetAlias(std::string_view itemId);

void InventoryLog(MarrowbyStatus status, std::string_view where, std::string_view itemId, int count);
void ExchangeLog(std::string_view where, std::string_view useItemId, int useCount, std::string_view earnItemId,
                 int earnCount);
// An item that was earned with a video and used on the spot.
void ExchangeLogByAd(std::string_view where, std::string_view itemId, int count);

}  // namespace MarrowbyLogger
