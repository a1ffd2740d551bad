/*
 * Simulates the store's update service: the information comes from the script or from the
 * installed version code, and starting an update leaves the app for a moment and returns. The
 * manager holds no state, so StartUpdate neither needs an earlier GetAppUpdateInfo nor looks at
 * the info it is given.
 */
#include "device/app_update.h"

#include <stdexcept>

#include "device/app_info.h"
#include "device/base/answers.h"
#include "device/base/journal.h"
#include "device/base/script.h"
#include "engine/base/strings.h"

namespace device {
namespace {

class DesktopUpdateManager final : public AppUpdateManager {
public:
    void GetAppUpdateInfo(std::function<void(const Answer&)> done) override {
        Journal::Record("appUpdate.getInfo");
        const std::string outcome = Script::Outcome("appUpdate.getInfo", std::to_string(AppInfo::kVersionCode));
        // Here done is never called, so a caller that waits needs its own way out.
        if (outcome == "silent") return;
        // "10126" becomes an available version code, while "error" is no number and gives the
        // error code.
        const auto code = Strings::ToInt(outcome);
        const Answer answer = code ? Answer{.info = Info{*code}} : Answer{.error = "ErrorApiNotAvailable"};
        AnswerLater([done, answer] { done(answer); });
    }

    void StartUpdate(const Info&, Options options, Action onEnded) override {
        Journal::Record("appUpdate.start", {options == Options::Immediate ? "immediate" : "flexible"});
        // Thrown before the app is left, so no pause is reported and onEnded is never heard.
        if (Script::Outcome("appUpdate.start") == "throw") throw std::runtime_error("The update is not allowed");
        LeaveApp(std::move(onEnded));
    }
};

}  // namespace

std::unique_ptr<AppUpdateManager> AppUpdateManager::Create() { return std::make_unique<DesktopUpdateManager>(); }

}  // namespace device
