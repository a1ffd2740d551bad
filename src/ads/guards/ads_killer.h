#pragma once

#include "engine/base/guard.h"

class IAdsKiller {
public:
    virtual ~IAdsKiller() = default;

    virtual bool IsAlreadyReserved() const = 0;
    virtual void ReserveKillAds(int waitSeconds, Action onComplete) = 0;
};

class AdsKillerAndroid final : public IAdsKiller {
public:
    bool IsAlreadyReserved() const override { return OnCompleteCallback != nullptr; }
    void ReserveKillAds(int waitSeconds, Action onComplete) override;

private:
    static void OnKillAdsCallback();

    static inline Action OnCompleteCallback;
};

// For a platform without the plug-in: it only logs.
class AdsKillerMock final : public IAdsKiller {
public:
    bool IsAlreadyReserved() const override { return false; }
    void ReserveKillAds(int waitSeconds, Action onComplete) override;
};

namespace AdsKiller {

// Ends the full-screen ad after that long, then calls back on the main thread. Refused while another kill is pending.
void ReserveKillAds(int waitSeconds, Action onComplete);

}  // namespace AdsKiller
