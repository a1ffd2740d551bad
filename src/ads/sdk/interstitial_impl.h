/*
 * Joins the Interstitial interface to the loading and showing steps of AdSdkFullScreenUnit, whose
 * status answers the questions about readiness.
 */
#pragma once

#include "ads/sdk/full_screen_unit.h"

class AdSdkInterstitialImpl final : public Interstitial, public AdSdkFullScreenUnit {
public:
    explicit AdSdkInterstitialImpl(const std::string& key);

    void Initialize() override;
    void Load(AdLoadCallback callback) override;
    void Show(const std::string& zone, Action onShown, CloseCallback onClosed) override;
    void Destroy() override;
    std::string GetNetworkAdapterName() const override { return networkAdapterName; }

private:
    // The argument is ignored: the unit holds a single ad, whatever is asked for.
    bool IsLoadedImpl(const std::string&) const override { return status == Status::Loaded; }
    bool IsLoadableImpl() const override { return CanLoad(); }

    // The empty callback keeps the one given earlier, so automatic loads and retries report to it
    // too.
    void LoadNext() override { Load({}); }
    void OnLoadEnded(bool success) override { CallIfSet(admanagerCallback.OnAdLoad, success); }
    void OnWillShow() override;
    void OnOpened() override;
    void OnImpressionRecorded() override { isSuccess = true; }
    void ReportClose(Ending ending) override;

    // Owns the wait for a close report that may never come.
    Scope closeWatch;
};
