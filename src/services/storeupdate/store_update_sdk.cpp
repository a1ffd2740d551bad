/*
 * Asks the store which version it offers and runs its update flow. AppUpdateHelper keeps one
 * manager and the info it received, and StartUpdate needs both, so InitializeAsync must have
 * succeeded first. The version getter triggers that when needed, then asks again through a manager
 * of its own. The popup handler maps the chosen suggestion's priority to an immediate or a
 * flexible update.
 */
#include "services/storeupdate/store_update_sdk.h"

#include "engine/base/strings.h"
#include "platform/diagnostics/debugger.h"
#include "platform/native/native_interface.h"
#include "platform/profile.h"

namespace {

using device::AppUpdateManager;

// IsAvailable refuses this level and those below; 21 is the first to pass.
constexpr int kLastApiLevelWithoutUpdates = 20;

std::unique_ptr<AppUpdateManager> updateManager;
// Set only after a successful request, so it doubles as the sign that AppUpdateHelper is
// initialized.
std::optional<AppUpdateManager::Info> updateInfo;

// A cancellation is one more error.
Task<AppUpdateManager::Answer> RequestInfo(AppUpdateManager* manager, CancelToken token) try {
    const Promise<AppUpdateManager::Answer> answer;
    // The callback holds its own copy of the promise, so an answer that comes after a cancellation
    // does not touch this coroutine's ended frame.
    manager->GetAppUpdateInfo([answer](const auto& given) { answer.Resolve(given); });
    co_return co_await answer.Result(token);
} catch (const std::exception& failure) {
    // Failures become an answer without info, so callers need to test only `info`.
    co_return AppUpdateManager::Answer{.error = failure.what()};
}

// Testers name a level in the suggestion's message: "AndroidAPILevel:21".
int PretendedApiLevel() {
    const auto& suggestion = StoreUpdateChecker::GetVersionSuggestion();
    // No suggestion, another message or a last part that is not a number gives 0, which makes
    // IsAvailable false.
    if (!suggestion || !suggestion->message.starts_with("AndroidAPILevel")) return 0;
    return Strings::ToInt(Strings::Split(suggestion->message, ':').back()).value_or(0);
}

}  // namespace

Task<> AppUpdateHelper::InitializeAsync(CancelToken token) {
    Debugger::Log("AppUpdateHelper.InitializeAsync");
    updateManager = AppUpdateManager::Create();
    const auto answer = co_await RequestInfo(updateManager.get(), token);
    if (!answer.info) {
        Debugger::Error("AppUpdateHelper.InitializeAsync Failed!");
        co_return Debugger::Error(answer.error);
    }
    updateInfo = answer.info;
    Debugger::Log("{0} Result: {1}", "AppUpdateHelper", updateInfo->availableVersionCode);
    Debugger::Log("AppUpdateHelper: Success");
}

bool AppUpdateHelper::IsInitialized() { return updateInfo.has_value(); }

Task<> AppUpdateHelper::StartUpdate(AppUpdateManager::Options options) {
    Debugger::Log("AppUpdateHelper.StartUpdate");
    try {
        // Thrown inside the try, so a missing initialization is treated like a failed flow:
        // logged, and passed on only for an immediate update.
        if (!IsInitialized()) throw std::logic_error("AppUpdateHelper is not initialized");
        const Promise<bool> ended;
        updateManager->StartUpdate(*updateInfo, options, [ended] { ended.Resolve(true); });
        // Waits without a token or time limit until the manager calls back.
        co_await ended.Result();
    } catch (const std::exception& failure) {
        Debugger::Error("StartUpdate throw Exception! Please check! {}", failure.what());
        if (options == AppUpdateManager::Options::Immediate) throw;
    }
    Debugger::Log("AppUpdateHelper.StartUpdate Finished");
}

Task<VantorVersion> StoreUpdateSdkVersionGetter::Get(CancelToken token) {
    // Never cached, so a call after a failure asks the store again.
    const VantorVersion fallback(Profile::CurrentVersion());
    if (!cache) {
        if (!AppUpdateHelper::IsInitialized()) {
            Debugger::Log("StoreUpdateSdkVersionGetter: initializing AppUpdateHelper");
            co_await AppUpdateHelper::InitializeAsync(token);
        }
        if (!AppUpdateHelper::IsSuccess()) {
            Debugger::Log("StoreUpdateSdkVersionGetter: AppUpdateHelper failed to initialize");
            co_return fallback;
        }
        // A separate manager leaves the one that StartUpdate uses, and its info, untouched.
        const auto manager = AppUpdateManager::Create();
        const auto answer = co_await RequestInfo(manager.get(), token);
        if (!answer.info) {
            Debugger::Log("StoreUpdateSdkVersionGetter: loading the default version");
            Debugger::Error(answer.error);
            co_return fallback;
        }
        cache = VantorVersion(answer.info->availableVersionCode);
    }
    Debugger::Log("StoreUpdateSdkVersionGetter: {}", cache->ToString());
    co_return *cache;
}

bool StoreUpdateSdkPopupHandler::IsAvailable() {
    // With cheats on, the device's real level is ignored.
    const int level = Profile::IsEnableCheat() ? PretendedApiLevel() : NativeInterface::GetAndroidAPILevel();
    return level > kLastApiLevelWithoutUpdates;
}

Task<> StoreUpdateSdkPopupHandler::Show() {
    if (!StoreUpdateChecker::IsNeedUpdate()) co_return;
    // IsNeedUpdate was true just above, so there is a suggestion to dereference.
    const UpdatePriority priority = StoreUpdateChecker::GetVersionSuggestion()->UpdatePriority();
    co_await ShowManually(priority);
}

Task<> StoreUpdateSdkPopupHandler::ShowManually(UpdatePriority priority) try {
    using enum AppUpdateManager::Options;
    // Tested again because ShowManually can also be called directly.
    if (!StoreUpdateChecker::IsNeedUpdate()) co_return;
    Debugger::Log("{0}.{1} : {2}", "StoreUpdateSdkPopupHandler", "ShowManually", NameOf(priority));
    // Every other priority, StronglyRecommended and the unnamed 6 included, gives a flexible
    // update.
    const auto options = priority == UpdatePriority::MustImmediately ? Immediate : Flexible;
    co_await AppUpdateHelper::StartUpdate(options);
} catch (const std::exception& failure) {
    Debugger::Error("AppUpdateHelper.ShowManually Failed!");
    Debugger::Error(failure.what());
}
