#pragma once

#include "ads/units/ad_units.h"
#include "device/ads/ads_sdk.h"

// The banner over the ads SDK. A failed load is not retried: it stays Loading until it is reloaded or run anew.
class AdSdkBannerImpl final : public Banner, public Tracked {
public:
    enum class Status { None, Init, Loading, Loaded, Show, Hide };

    AdSdkBannerImpl(std::string network, bool onBottom, std::string key, AdSize size);

    void Initialize() override;
    void Load(AdLoadCallback callback) override;
    void Reload() override;
    void Show() override;
    void Hide() override;
    void Destroy() override;
    int GetBannerHeightInPixel() override;

private:
    bool IsVisibleImpl() const override { return view && status == Status::Show; }
    bool IsLoadableImpl() const override { return view && status <= Status::Init; }
    bool IsLoadedImpl() const override { return view && status >= Status::Loaded; }
    bool IsHiddenImpl() const override { return view && status == Status::Hide; }

    bool AssertView() const;
    void ListenToView();
    void OnBannerAdLoaded();
    void OnBannerAdLoadFailed(const std::string& reason);
    void OnReturnFromContent() const;

    bool onBottom;
    std::string adSdkId, networkInConfig;
    AdSize bannerSize;
    std::string networkAdapterName = "unknown";
    std::unique_ptr<device::BannerView> view;
    // Ends with the view, so that no late report reaches its successor.
    Scope reports;
    Status status = Status::None;
};
