#pragma once

#include "ads/ad_types.h"
#include "device/ads/ads_sdk.h"
#include "platform/tasks/task_manager.h"

// Starts the ads SDK for the ad manager, and holds back the units' loads until it is ready.
class AdSdkMediationHelper final : public IMediationHelper {
public:
    // Start-up hook: gives the ad manager this helper and the SDK's three units.
    static void BeforeSceneLoad();

    void Initialize() override;
    void SetAdsMuted(bool muted) override;
    int GetBannerHeightInPixel(AdSize size) override;
    static int GetBannerAdditionalRequiredHeight();

    // At once when the SDK is ready; otherwise then, in order.
    static void DoWithInitSafety(Action action);
    // Asks for ads that are not personalised wherever consent is needed and missing.
    static device::AdRequest CreateAdRequest();
    // The configured network's name; for the SDK's own, that of the adapter that served the ad.
    static std::string NetworkNameOf(const device::Ad& ad, const std::string& networkInConfig);
    static bool WantsToQuit();

    static constexpr char kNetwork[] = "adsdk";

private:
    static void OnInitialized(const device::AdsSdk::InitializationStatus& status);

    static inline bool isSDKInitialized = false;
    static inline std::vector<Action> afterInitAction;
};

namespace AdSizeUtil {

AdSize GetDefaultAdSize();
device::BannerSize ConvertPromotionAdSizeToSdkAdSize(AdSize size);

}  // namespace AdSizeUtil

// Wraps a step for a report that the SDK may make on any thread. It is dropped when its owner is gone by then.
template <class Step>
auto OnMainThread(Owner owner, Step step) {
    return [owner, step](auto... report) {
        TaskManager::ExecuteOnMainThread(WhileAlive(owner, [=] { step(report...); }));
    };
}
