/*
 * Connects callers to state kept elsewhere. The recover point goes to PlatformContext, the revenue
 * numbers are read from and written to their saved values without a copy in memory, alerts go on
 * to NativeInterface, and broadcasts go to the scene objects.
 */
#include "platform/platform.h"

#include "engine/scene/scene_object.h"
#include "platform/diagnostics/debugger.h"
#include "platform/native/native_interface.h"
#include "platform/platform_context.h"
#include "platform/util/saved_value.h"

namespace Kestrova::Platform {
namespace {

// The strings are the storage keys on players' devices. With another key a total would start
// afresh.
constexpr SavedValue<int> totalPurchaseCount{"total_purchase_count"};
constexpr SavedValue<int> totalPurchaseAmount{"total_purchase_amount"};
constexpr SavedValue<float> ltv{"ltv"};
constexpr SavedValue<int> iaaRewardImp{"iaa_reward_imp"};
constexpr SavedValue<float> iaaRevenue{"iaa_revenue"};
constexpr SavedValue<float> iaaRewardRevenue{"iaa_reward_revenue"};

}  // namespace

// What counts on return is that a name is set, not which one. OnPauseChanged takes it, so one call
// covers one return.
void SetRecoverPoint(std::string_view name) {
    Debugger::Assert(!name.empty(), "Platform.SetRecoverPoint is null or empty");
    // Before there is a context nobody reports a resume, so there is nothing to hold back.
    if (PlatformContext* context = PlatformContext::Instance()) context->recoverPoint = name;
}

int TotalPurchaseCount() { return totalPurchaseCount.Get(); }
// The setters replace the stored value: 3 set after 2 leaves 3, so a caller that counts must read
// and add first.
void SetTotalPurchaseCount(int count) { totalPurchaseCount.Set(count); }
int TotalPurchaseAmount() { return totalPurchaseAmount.Get(); }
void SetTotalPurchaseAmount(int amount) { totalPurchaseAmount.Set(amount); }
float LTV() { return ltv.Get(); }
void SetLTV(float value) { ltv.Set(value); }
int IAARewardImp() { return iaaRewardImp.Get(); }
void SetIAARewardImp(int impressions) { iaaRewardImp.Set(impressions); }
float IAARevenue() { return iaaRevenue.Get(); }
void SetIAARevenue(float revenue) { iaaRevenue.Set(revenue); }
float IAARewardRevenue() { return iaaRewardRevenue.Get(); }
void SetIAARewardRevenue(float revenue) { iaaRewardRevenue.Set(revenue); }

// The negative button may be left out, so it alone of the texts goes unchecked.
void SystemAlert(const std::string& title, const std::string& message, const std::string& positiveButton,
                 const std::optional<std::string>& negativeButton, std::function<void(bool)> callback) {
    Debugger::AssertNotEmpty(title, "Platform.SystemAlert title");
    Debugger::AssertNotEmpty(message, "Platform.SystemAlert message");
    Debugger::AssertNotEmpty(positiveButton, "Platform.SystemAlert positiveButton");
    NativeInterface::SystemAlert(title, message, positiveButton, negativeButton, std::move(callback));
}

// Nothing is kept, so an object created after the call does not hear the message.
void BroadcastMessage(std::string_view msg, const Param& param) {
    for (SceneObject* object : SceneObject::All()) object->Send(msg, param);
}

}  // namespace Kestrova::Platform
