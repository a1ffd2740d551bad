/*
 * Sends wallet gains and uses as rows of one event. The free functions make a
 * MarrowbyTransactionLogger for each exchange, and it looks up price and alias in two tables
 * shared by the whole program and the held count in the wallet. Values and aliases must be set
 * before the rows that need them, as each row is sent at once.
 */
#include "analytics/logs/marrowby_logger.h"

#include <fmt/format.h>

#include <map>

#include "analytics/logs/log_helper.h"
#include "analytics/logs/marrowby_stage.h"
#include "device/guid.h"
#include "engine/base/strings.h"

std::string ToString(MarrowbyStatus status) {
    switch (status) {
        case MarrowbyStatus::USE: return "Use";
        case MarrowbyStatus::EARN: return "Earn";
        case MarrowbyStatus::EARN_AD: return "Earn_ad";
        case MarrowbyStatus::EARN_IAP: return "Earn_iap";
        case MarrowbyStatus::BUY: return "Buy";
    }
    // Reached only by a number outside the enum, which gives an empty text.
    return {};
}

// The id is made once here, so rows share it only when sent through the same object or a copy of
// it.
MarrowbyTransactionLogger::MarrowbyTransactionLogger() : transactionId(device::NewGuid()) {}

void MarrowbyTransactionLogger::SendInventoryLog(MarrowbyStatus status, std::string_view where, std::string_view itemId,
                                                 int count) const {
    // The wallet is read during this call, so a caller who wants the count after a change must
    // make the change first. Price and count are looked up by the id itself; the alias is applied
    // only in SendLog.
    SendLog(status, where, itemId, count, MarrowbyLogger::GetTotalPrice(itemId, count),
            CommonLog::walletItemCount(itemId));
}

void MarrowbyTransactionLogger::SendLog(MarrowbyStatus status, std::string_view where, std::string_view itemId,
                                        int count, float totalPrice, int totalCount) const {
    constexpr char kReservedCount[] = "0";
    LogHelper::Log(CommonLog::Constants::MarrowbyInfoEventName,
                   {transactionId, ToString(status), Strings::ToLower(where), MarrowbyStage::StageName(),
                    MarrowbyLogger::GetAlias(itemId), std::to_string(count), fmt::format("{:.2f}", totalPrice),
                    std::to_string(std::max(totalCount, 0)), kReservedCount});
}

namespace MarrowbyLogger {
namespace {

// std::less<> lets find take a string_view without building a string for each lookup.
std::map<std::string, float, std::less<>> inventoryValues;
std::map<std::string, std::string, std::less<>> inventoryAliases;

}  // namespace

void SetValue(std::string itemId, float value) { inventoryValues[std::move(itemId)] = value; }

float GetTotalPrice(std::string_view itemId, int count) {
    const auto found = inventoryValues.find(itemId);
    // An item without a value costs 0. A value of 0.5 and a count of 3 give 1.5, sent as "1.50".
    return found == inventoryValues.end() ? 0 : found->second * static_cast<float>(count);
}

void SetAlias(std::string itemId, std::string alias) { inventoryAliases[std::move(itemId)] = std::move(alias); }

std::string GetAlias(std::string_view itemId) {
    const auto found = inventoryAliases.find(itemId);
    // An item without an alias goes out under its own id.
    return found == inventoryAliases.end() ? std::string(itemId) : found->second;
}

void InventoryLog(MarrowbyStatus status, std::string_view where, std::string_view itemId, int count) {
    // The temporary logger gives this single row a transaction id of its own.
    MarrowbyTransactionLogger().SendInventoryLog(status, where, itemId, count);
}

void ExchangeLog(std::string_view where, std::string_view useItemId, int useCount, std::string_view earnItemId,
                 int earnCount) {
    // One object for both rows, so that the use and the gain can be matched by their id.
    const MarrowbyTransactionLogger transaction;
    transaction.SendInventoryLog(MarrowbyStatus::USE, where, useItemId, useCount);
    transaction.SendInventoryLog(MarrowbyStatus::EARN, where, earnItemId, earnCount);
}

void ExchangeLogByAd(std::string_view where, std::string_view itemId, int count) {
    const MarrowbyTransactionLogger transaction;
    // Both rows carry the same item and count, the gain first and then its use.
    transaction.SendInventoryLog(MarrowbyStatus::EARN_AD, where, itemId, count);
    transaction.SendInventoryLog(MarrowbyStatus::USE, where, itemId, count);
}

}  // namespace MarrowbyLogger
