/*
 * Joins the ad manager's Video interface to the SDK's full-screen unit: the manager's calls set or
 * read the unit's status, and the unit's hooks turn load, show and close events into the manager's
 * callbacks.
 */
#pragma once

#include "ads/sdk/full_screen_unit.h"

// It stays loadable while its request is out.
class AdSdkVideoImpl final : public Video, public AdSdkFullScreenUnit {
public:
    AdSdkVideoImpl(const std::string& network, const std::string& key);

    void Initialize() override { status = Status::Init; }
    void Load(AdLoadCallback callback) override;
    void Show(const std::string& zone, Action onShown, CloseCallback onClosed) override;
    void Destroy() override { DestroyAd(); }
    std::string GetNetworkAdapterName() const override { return networkAdapterName; }

private:
    bool IsLoadedImpl() const override { return status == Status::Loaded; }
    bool IsLoadableImpl() const override { return CanLoad(); }
    bool IsAvailableImpl() const override { return CanShow(); }

    // The empty callback leaves the stored one in place, so the manager still hears how this load
    // ends.
    void LoadNext() override { Load({}); }
    void OnLoadEnded(bool success) override { CallIfSet(admanagerCallback.OnAdLoad, success); }
    void OnWillShow() override;
    void OnOpened() override;
    void OnImpressionRecorded() override;
    void OnCloseReportMissing();
    void ReportClose(Ending ending) override;
};
