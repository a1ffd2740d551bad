/*
 * Runs a check that weighs the installed version against the store's and a list of suggestions,
 * and keeps the chosen suggestion for later queries. InitializeAsync waits for a network, fetches
 * both answers under one timeout, lets Choose set `chosen`, then clears `isProgressing`, raises
 * the event and sends analytics. The queries read `isProgressing`, `isDisabled` and `chosen`,
 * which all callers share. Both getters must be set before InitializeAsync is called.
 */
#include "services/storeupdate/store_update_checker.h"

#include "analytics/analytics_helper.h"
#include "engine/base/strings.h"
#include "engine/io/prefs.h"
#include "engine/loop/application.h"
#include "engine/time/clock.h"
#include "modules/config/configuration.h"
#include "platform/diagnostics/debugger.h"
#include "platform/native/native_interface.h"
#include "platform/profile.h"

VantorVersion LocalVersionGetter::Get() {
    return VantorVersion(Profile::CurrentVersion(), NativeInterface::GetBundleVersionCode());
}

namespace StoreUpdateChecker {
namespace {

constexpr char kLastVersionKey[] = "storeupdate_lastversion";

struct Versions {
    VantorVersion local, store;
    std::vector<VersionSuggestion> suggestions;
};

// True before the first check too, so that early callbacks are queued and IsNeedUpdate answers no.
bool isProgressing = true;
bool isDisabled = false;
std::optional<VersionSuggestion> chosen;

float TimeoutSeconds() {
    // The -1 stands for a missing setting. Zero and negative settings also give the default, so a
    // configured 0 means 3 seconds, not an instant timeout.
    const float configured = VantorModule::ConfigurationSystem::Configuration::Get(TimeoutConfigKey, -1.f);
    return configured > 0 ? configured : DefaultTimeoutSeconds;
}

// Takes the getter by value, so it stays alive even if the global pointer is replaced during the
// fetch. `result` must outlive the task.
template <class Getter, class T>
Task<> FetchInto(std::shared_ptr<Getter> getter, CancelToken token, T* result) {
    *result = co_await getter->Get(token);
}

Task<Versions> FetchVersions() {
    CancelSource timeout;
    // Declared after `timeout`, and so destroyed before it: the delayed call holds a reference to
    // `timeout`.
    const Scope timer;
    CallLater(timer, TimeoutSeconds(), [&timeout] { timeout.Cancel(); });

    // Both fetches write straight into this object, so it must stay in place until WhenAll is
    // done.
    Versions versions{.local = LocalVersionGetter::Get()};
    std::vector<Task<>> fetches;
    fetches.push_back(FetchInto(StoreVersionGetter, timeout.Token(), &versions.store));
    fetches.push_back(FetchInto(VersionSuggestionsGetter, timeout.Token(), &versions.suggestions));
    co_await WhenAll(std::move(fetches));
    co_return versions;
}

void Choose(const Versions& versions) {
    std::vector<std::string> texts;
    for (const VersionSuggestion& suggestion : versions.suggestions) texts.push_back(suggestion.ToString());
    Debugger::Log("StoreUpdateChecker.Initialize After: localVersion: {0}", versions.local.ToString());
    Debugger::Log("StoreUpdateChecker.Initialize After: storeVersion: {0}", versions.store.ToString());
    Debugger::Log("StoreUpdateChecker.Initialize After: request: {}", Strings::Join(texts, " | "));

    // An empty `inStore` makes ChooseSuggestion skip the store test, so with cheats on a
    // suggestion can win before the store offers it.
    std::optional<VantorVersion> inStore = versions.store;
    if (Profile::IsEnableCheat()) {
        Debugger::Log("StoreUpdateChecker IsCheat!! Store version ignored.");
        inStore.reset();
    }
    chosen = ChooseSuggestion(versions.suggestions, versions.local, inStore);
    Debugger::Log("StoreUpdateChecker.Initialize After: VersionSuggestion: {0}", chosen ? chosen->ToString() : "");
}

void SendLog(const VantorVersion& local, const VantorVersion& store) {
    // With nothing chosen, an empty suggestion of the lowest priority is logged, which also keeps
    // the last line from storing a version.
    const VersionSuggestion suggestion = chosen.value_or(VersionSuggestion());
    AnalyticsHelper::LogEvent(
        "storeupdate_custom",
        {fmt::format("isNeeded : {0}", BoolText(IsNeedUpdate())),
         fmt::format("isTimeOut : {0}", BoolText(isProgressing)), "localVer : " + local.ToString(),
         "storeVer : " + store.ToString(), "suggestVer : " + suggestion.TargetVersion().ToString(),
         "suggestPriority : " + NameOf(suggestion.UpdatePriority()), "suggestMsg : " + suggestion.message});

    const std::string running = Profile::CurrentVersion();
    // The key was left by a check that ended in a MustImmediately suggestion. If it holds 1.2.0
    // and 1.3.0 is running, the update is reported as done. Reading and deleting must come before
    // the key is written again below.
    if (Prefs::HasKey(kLastVersionKey)) {
        const bool wasUpdated = Prefs::GetString(kLastVersionKey) != running;
        AnalyticsHelper::LogEvent("storeupdate_didupdated", {BoolText(wasUpdated), running});
        Prefs::DeleteKey(kLastVersionKey);
    }
    if (suggestion.UpdatePriority() == UpdatePriority::MustImmediately) Prefs::SetString(kLastVersionKey, running);
}

}  // namespace

Task<> InitializeAsync() try {
    if (!StoreVersionGetter) Debugger::Warning("StoreVersionGetter is null! Please check!");
    if (!VersionSuggestionsGetter) Debugger::Warning("VersionSuggestionsGetter is null! Please check!");
    isProgressing = StoreVersionGetter && VersionSuggestionsGetter;
    if (!isProgressing) co_return;

    while (Application::NetworkReachability() == Application::Reachability::None) co_await NextFrame{};
    // The timeout starts only here, so time spent offline does not use it up.
    const Versions versions = co_await FetchVersions();
    Choose(versions);
    // Cleared before the event, so that handlers which call IsNeedUpdate already get the final
    // answer.
    isProgressing = false;
    OnCheckCompleted.Raise(chosen);
    SendLog(versions.local, versions.store);
} catch (const Canceled& canceled) {
    Debugger::Log("StoreUpdateChecker Exception: {}", canceled.what());
} catch (const std::exception& failure) {
    Debugger::Error("StoreUpdateChecker Exception: {0}", failure.what());
}

bool IsProgressing() { return isProgressing; }

const std::optional<VersionSuggestion>& GetVersionSuggestion() { return chosen; }

void AddCallback(Callback callback) {
    if (isProgressing) return OnCheckCompleted.Subscribe(Owner::App(), std::move(callback));
    CallIfSet(callback, chosen);
}

bool IsNeedUpdate() { return !isProgressing && chosen && !isDisabled; }

bool IsNeedUpdateOnce() {
    // Read before disabling, which would turn the answer to false. A call during the check returns
    // false and disables as well, so ask after it has finished.
    const bool isNeeded = IsNeedUpdate();
    DisableStoreUpdate();
    return isNeeded;
}

Task<bool> IsNeedUpdateAsync(float timeoutSeconds) {
    // A timeout of 0 or less answers without waiting a frame.
    const double deadline = Time::Now() + timeoutSeconds;
    while (isProgressing && Time::Now() < deadline) co_await NextFrame{};
    co_return chosen && !isDisabled;
}

// True means that an update is needed, not that one was installed. Waits 5 seconds at most.
Task<bool> IsStoreUpdated(std::function<void(bool)> callback) {
    const bool isNeeded = co_await IsNeedUpdateAsync(5);
    CallIfSet(callback, isNeeded);
    co_return isNeeded;
}

void DisableStoreUpdate() { isDisabled = true; }

bool Disabled() { return isDisabled; }

bool IsAvailableSystemUpdatePopup() { return SystemUpdatePopupHandler && SystemUpdatePopupHandler->IsAvailable(); }

void ShowSystemUpdatePopup() {
    // Started without being awaited, so the caller goes on while the prompt is open.
    if (SystemUpdatePopupHandler) StartRoutine(Owner::App(), SystemUpdatePopupHandler->Show());
}

}  // namespace StoreUpdateChecker
