#pragma once

#include <map>
#include <string>

#include "engine/base/guard.h"
#include "engine/time/date_time.h"

namespace device {

// The backend SDK's remote configuration, for the main thread. A fetched value counts once it has been activated.
// Scripted calls: "remoteConfig.fetch" (success, error, throttled, pending, canceled) and "remoteConfig.value.KEY"
// (what the server holds; otherwise it holds nothing).
class RemoteConfig {
public:
    enum class FetchEnd { Completed, Faulted, Canceled };
    enum class FetchStatus { Success, Failure, Pending };
    enum class FailureReason { None, Throttled, Error };

    struct LastFetch {
        FetchStatus status = FetchStatus::Pending;
        FailureReason reason = FailureReason::None;
        DateTime throttledEndTime, fetchTime;
    };

    static RemoteConfig& Get();
    virtual ~RemoteConfig() = default;

    // Adds to the defaults given before.
    virtual void SetDefaults(const std::map<std::string, std::string>& defaults, Action done) = 0;
    virtual void Fetch(TimeSpan cacheExpiry, std::function<void(FetchEnd)> done) = 0;
    virtual LastFetch Info() = 0;
    virtual void Activate(Action done) = 0;
    // The activated value, else the default, else the empty text.
    virtual std::string GetString(const std::string& key) = 0;
};

}  // namespace device
