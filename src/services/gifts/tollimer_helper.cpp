#include "services/gifts/tollimer_helper.h"

#include "data/wallet/wallet.h"
#include "device/app_info.h"
#include "engine/tasks/waits.h"
#include "modules/lock/screen_lock.h"
#include "platform/diagnostics/debugger.h"
#include "platform/platform.h"
#include "services/account/orvane_helper.h"
#include "services/gifts/gift_credit.h"
#include "services/gifts/tollimer_backend.h"

const char* NameOf(DefaultReceiveItemsResult result) {
    constexpr const char* kNames[] = {"Success", "Empty", "LoadItemFail", "ReceiveItemFail", "UserCancelled"};
    return kNames[static_cast<int>(result)];
}

namespace TollimerHelper {
namespace {

using enum DefaultReceiveItemsResult;

Task<bool> Offer(const std::vector<ItemInfo>& items) {
    std::string message;
    for (const ItemInfo& item : items)
        message += fmt::format("- [{0}] {1} : {2}\n", item.type, item.itemName, item.itemCount);
    const Promise<bool> answer;
    Platform::SystemAlert("Receive Items", message, "receive", std::nullopt,
                          [answer](bool isAccepted) { answer.Resolve(isAccepted); });
    return answer.Result();
}

Task<DefaultReceiveItemsResult> OfferAndClaim() {
    const bool isReady = co_await OrvaneHelper::WaitReady();
    if (!isReady) co_return LoadItemFail;
    const auto items = co_await LoadItems();
    if (!items) co_return LoadItemFail;
    if (items->empty()) co_return Empty;

    const bool isAccepted = co_await Offer(*items);
    if (!isAccepted) co_return UserCancelled;
    std::vector<std::string> ids;
    for (const ItemInfo& item : *items) ids.push_back(item._id);
    const bool isClaimed = co_await ReceiveMultipleItems(ids);
    if (!isClaimed) co_return ReceiveItemFail;

    for (const ItemInfo& item : *items) item.Gain();
    CompleteGift();
    co_return Success;
}

}  // namespace

Task<std::optional<std::vector<ItemInfo>>> LoadItems() {
    if (!OrvaneHelper::IsReady()) co_return std::nullopt;
    const auto reply = co_await Tollimer::Backend::LoadItems(OrvaneHelper::SessionKey());
    if (!reply || !reply->IsSuccess()) co_return std::nullopt;
    co_return reply->items;
}

Task<bool> ReceiveItem(std::string itemId) {
    Debugger::Assert(!itemId.empty(), "TollimerHelper :: ReceiveItem :: itemId is null or empty");
    if (!OrvaneHelper::IsReady()) co_return false;
    const Tollimer::ReceiveItemsParam param{itemId};
    const auto reply = co_await Tollimer::Backend::ReceiveItems(OrvaneHelper::SessionKey(), param);
    co_return reply && reply->IsSuccess();
}

Task<bool> ReceiveMultipleItems(std::vector<std::string> itemIds) {
    if (!OrvaneHelper::IsReady()) co_return false;
    const Tollimer::ReceiveMultipleItemsParam param{itemIds};
    const auto reply = co_await Tollimer::Backend::ReceiveMultipleItems(OrvaneHelper::SessionKey(), param);
    co_return reply && reply->IsSuccess();
}

std::string GetRepositoryId() { return std::string(device::AppInfo::kBundleId); }

Task<DefaultReceiveItemsResult> ShowDefaultReceiveItemsPopup() {
    // What is claimed without a wallet is lost.
    while (!Wallet::Current()) co_await NextFrame{};

    const bool takesLock = !Core::ScreenLock::IsLock();
    if (takesLock) Core::ScreenLock::Lock(true);
    const DefaultReceiveItemsResult result = co_await OfferAndClaim();
    if (takesLock) Core::ScreenLock::Unlock();
    co_return result;
}

}  // namespace TollimerHelper
