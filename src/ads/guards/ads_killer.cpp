/*
 * Reserves the end of a full-screen ad with the device plug-in and reports when it is done. The
 * request is checked, its callback is kept in a static field, and the proxy's complete leads back
 * to that field by way of the main thread. The same field marks a reservation as pending.
 */
#include "ads/guards/ads_killer.h"

#include "device/ads/ad_guards.h"
#include "platform/diagnostics/debugger.h"
#include "platform/native/native_interface_manager.h"
#include "platform/tasks/task_manager.h"
#include "platform/util/singleton.h"

namespace {

class AdsKillerAndroidJavaProxy final : public device::AdsKillerListener {
public:
    explicit AdsKillerAndroidJavaProxy(Action onComplete) : onCompleteCallback(std::move(onComplete)) {}

    void complete() override { CallIfSet(onCompleteCallback); }

private:
    Action onCompleteCallback;
};

}  // namespace

void AdsKillerAndroid::ReserveKillAds(int waitSeconds, Action onComplete) {
    Debugger::Log("AdsKillerAndroid::ReserveKillAds _ waitSeconds : {0}", waitSeconds);
    // Kept before the plug-in is called, so that its answer finds the callback.
    OnCompleteCallback = std::move(onComplete);
    device::AdsKiller::Get().reserveKillAds(waitSeconds, std::make_shared<AdsKillerAndroidJavaProxy>(OnKillAdsCallback),
                                            std::make_shared<NativeInterfaceManager>());
}

void AdsKillerAndroid::OnKillAdsCallback() {
    Debugger::Log("----- AdsKiller::OnKillAdsCallback");
    // The field is emptied inside the task, so new requests are refused until the main thread gets
    // there. It is emptied before the call, so the callback itself may reserve again.
    TaskManager::ExecuteOnMainThread([] { CallIfSet(std::exchange(OnCompleteCallback, nullptr)); });
}

void AdsKillerMock::ReserveKillAds(int waitSeconds, Action) {
    Debugger::Log("VantorPlatform.Promotion.AdsKillerMock::ReserveKillAds : {0}", waitSeconds);
}

void AdsKiller::ReserveKillAds(int waitSeconds, Action onComplete) {
    IAdsKiller& instance = Singleton<AdsKillerAndroid>::Instance();
    // The refused request's onComplete is dropped without a call.
    if (instance.IsAlreadyReserved()) return Debugger::Error("AdsKiller::ReserveKillAds - already reserved kill ads");
    Debugger::Log("----- AdsKiller::ReserveKillAds : {0}", waitSeconds);
    instance.ReserveKillAds(waitSeconds, std::move(onComplete));
}
