#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/guard.h"

namespace device {

// The store's in-app updates. The desktop's store offers the installed version, and an update comes back unfinished.
// Scripted calls: "appUpdate.getInfo" (a version code, "error" or "silent") and "appUpdate.start" (throw).
class AppUpdateManager {
public:
    enum class Options { Flexible, Immediate };

    struct Info {
        int availableVersionCode = 0;
    };

    // Either the information or an error code.
    struct Answer {
        std::optional<Info> info;
        std::string error;
    };

    static std::unique_ptr<AppUpdateManager> Create();
    virtual ~AppUpdateManager() = default;

    virtual void GetAppUpdateInfo(std::function<void(const Answer&)> done) = 0;
    // Leaves the app. Throws std::runtime_error when the store refuses to begin.
    virtual void StartUpdate(const Info& info, Options options, Action onEnded) = 0;
};

}  // namespace device
