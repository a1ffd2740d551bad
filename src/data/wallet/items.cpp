/*
 * Links shop rewards to wallet entries and cuts an action's product id into its parts. The getters
 * split the id anew at each call; one that does not split logs an error and yields an empty part.
 */
#include "data/wallet/items.h"

#include "data/wallet/wallet.h"
#include "engine/base/strings.h"
#include "platform/diagnostics/debugger.h"

namespace {

using Halves = std::pair<std::string, std::string>;

std::optional<Halves> SplitAction(const ShopItem& item, std::string_view text, char separator) {
    const auto parts = Strings::Split(text, separator);
    if (parts.size() == 2) return Halves(parts[0], parts[1]);
    Debugger::Error("ShopItem \"{}\" has a malformed price id. The valid form is ButtonName@TargetObject.MessageName",
                    item.id);
    return std::nullopt;
}

}  // namespace

const InventoryItem* ShopItem::Package::GetItem() const { return Wallet::Get(itemId); }

bool ShopItem::IsInfinite() const {
    if (rewards.empty()) Debugger::Error("ShopItem \"{}\" rewards is not set", id);
    // An item without rewards counts as finite, and the test keeps front() off an empty vector.
    return !rewards.empty() && rewards.front().IsInfinite();
}

std::string ShopItem::GetBuyButtonName() const {
    return IsActionPrice() ? SplitAction(*this, productId, '@').value_or(Halves()).first : "buy";
}

std::string ShopItem::GetActionTarget() const {
    if (!IsActionPrice()) return "buy";
    const auto halves = SplitAction(*this, productId, '@');
    return halves ? SplitAction(*this, halves->second, '.').value_or(Halves()).first : "";
}

std::string ShopItem::GetActionMethod() const {
    return IsActionPrice() ? SplitAction(*this, productId, '.').value_or(Halves()).second : "buy";
}
