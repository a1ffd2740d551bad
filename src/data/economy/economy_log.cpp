/*
 * Turns a change in the wallet into one analytics event, with its origin as text and its worth as
 * a number. Both the price and the kind of an item come from the same table through Match, so an
 * item added there is known to SendEconomyLog and GetItem alike.
 */
#include "data/economy/economy_log.h"

#include <array>

#include "analytics/analytics_helper.h"
#include "engine/base/strings.h"

namespace EconomyLog {
namespace {

struct PricedItem {
    std::string_view idPart;
    LOG_ITEM kind;
    float price;
};

// The first that matches counts.
constexpr PricedItem kPricedItems[] = {{"coin", LOG_ITEM::COIN, 0.41f},
                                       {"hint", LOG_ITEM::HINT, 41.25f},
                                       {"wheel", LOG_ITEM::PIN_WHEEL, 61.88f},
                                       {"wand", LOG_ITEM::WAND, 61.88f}};
// Its value is minus the quantity, which stands out in the reports.
constexpr PricedItem kUnknownItem = {"", LOG_ITEM::NONE, -1};

// In the order of LOG_FROM.
constexpr std::array<std::string_view, 13> kOriginNames = {"NONE",
                                                           "TUTORIAL",
                                                           "STAGE_CLEAR",
                                                           "UNLOCK_PACKAGE",
                                                           "HIDDEN_WORD_LETTER_REWARD",
                                                           "BONUS_WORD_LETTER",
                                                           "CLEAR",
                                                           "CLEAR_BONUS_CHALLENGE",
                                                           "CLEAR_POPUP_MODE",
                                                           "CLEAR_PRO_MODE",
                                                           "HIDDEN_WORD_REWARD",
                                                           "ON_PLAYING",
                                                           "DAILY_SPIN"};

// Finds the table's word anywhere in the id, in either case, so "Coin_Pack" counts as a coin. The
// reference stays valid, as it points to a constant.
const PricedItem& Match(std::string_view itemId) {
    const std::string id = Strings::ToLower(itemId);
    for (const PricedItem& item : kPricedItems)
        if (Strings::Contains(id, item.idPart)) return item;
    return kUnknownItem;
}

}  // namespace

void SendEconomyLog(LOG_FROM from, LOG_TYPE logType, std::string_view item, int quantity, std::string_view where) {
    // A new LOG_FROM member needs its name in the table at the same position; at() throws for a
    // number beyond the end.
    const std::string_view origin = from == LOG_FROM::NONE ? where : kOriginNames.at(static_cast<size_t>(from));
    // 20 coins are worth 20 * 0.41 = 8.2. The value has the same sign for a gain and a use;
    // logType tells them apart.
    const float value = Match(item).price * static_cast<float>(quantity);
    AnalyticsHelper::LogEvent("Economy", {origin, item, static_cast<int>(logType), value});
}

LOG_ITEM GetItem(std::string_view value) { return Match(value).kind; }

}  // namespace EconomyLog
