// The publisher's plug-in classes that guard against full-screen ads that will not end. The names are the plug-in's.
#pragma once

#include "device/kestrova_ext.h"

namespace device {

// com.vantorplatform.promotion.AdsChecker. When an ad is still up at the limit, an alert asks the player about it.
class AdsChecker {
public:
    static AdsChecker& Get();
    virtual ~AdsChecker() = default;

    // Starts the clock for the ad that is about to be shown.
    virtual void ready() = 0;
    virtual void setDurationLimit(int64_t milliseconds) = 0;
    virtual void setDescription(const std::string& description) = 0;
    virtual void setListener(std::shared_ptr<NativeInterfaceListener> listener) = 0;
};

// com.vantorplatform.promotion.AdsKillerListener.
class AdsKillerListener {
public:
    virtual ~AdsKillerListener() = default;
    virtual void complete() = 0;
};

// com.vantorplatform.promotion.AdsKiller. After the wait it ends the ad that is up, if any, and reports.
class AdsKiller {
public:
    static AdsKiller& Get();
    virtual ~AdsKiller() = default;

    virtual void reserveKillAds(int64_t waitSeconds, std::shared_ptr<AdsKillerListener> killerListener,
                                std::shared_ptr<NativeInterfaceListener> listener) = 0;
};

}  // namespace device
