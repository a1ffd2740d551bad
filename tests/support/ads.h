#pragma once

#include "ads/ad_manager.h"
#include "ads/sdk/mediation_helper.h"
#include "device/base/script.h"
#include "support/frames.h"
#include "ui/video/main_thread_keeper.h"

namespace test {

// The real ad manager over the desktop's SDK, running and loaded. Script the SDK's answers ahead of this.
inline AdManager& StartAds(int mode = AdManagerMode::All, int megabytes = 4096) {
    device::Script::Always("system.memory", std::to_string(megabytes));
    ApplicationEventHelper::Initialize();
    AdSdkMediationHelper::BeforeSceneLoad();
    AdManager& ads = AdManager::Instance();
    ads.Initialize();
    ads.Run(mode);
    RunFrames(5);
    return ads;
}

// The ad manager with videos that are always watched to the end, and the keeper that brings their rewards home.
inline AdManager& StartWatchedVideos() {
    MainThreadKeeper::Instance().Initialize();
    device::Script::Always("ads.show", "complete");
    return StartAds(AdManagerMode::Video);
}

}  // namespace test
