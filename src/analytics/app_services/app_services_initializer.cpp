/*
 * Guards the backend SDK with one state, which leaves Checking once, for Usable or Unusable, and
 * turns from Usable to Unusable at the release. While it is Checking, calls from any thread
 * collect in two queues; the end of the check empties both, running the actions if the SDK is
 * usable and dropping them if not. The check itself starts when the platform asks for the backend,
 * and its outcome depends on the store and on the SDK's dependencies.
 */
#include "analytics/app_services/app_services_initializer.h"

#include <atomic>

#include "device/app_services/app_services.h"
#include "device/app_services/push_messaging.h"
#include "platform/application_util.h"
#include "platform/diagnostics/debugger.h"
#include "platform/platform.h"
#include "platform/profile.h"
#include "platform/tasks/task_manager.h"

namespace AppServicesInitializer {
namespace {

using device::AppServices;

constexpr int kFramesBeforeCheck = 5;

enum class State { Checking, Usable, Unusable };

// Atomic, so that FinishedCheck and CheckAndFixed can read it without the lock.
std::atomic<State> state = State::Checking;
// Guards the queues and the step out of Checking. Never held while logging: log lines come back here as crash-report
// calls.
std::mutex queueMutex;
std::vector<Action> SetUserPropertyAfterInit, OnFinishInitialize;

void InvokeOrQueue(std::vector<Action>& queue, Action action) {
    {
        // The test and the push share one lock. Otherwise the check could end between them, and
        // the action would join a queue that nobody empties any more.
        const std::lock_guard lock(queueMutex);
        if (state == State::Checking) return queue.push_back(std::move(action));
    }
    // Outside the lock, because the action may log or come back here, and the mutex is not
    // recursive.
    SafeInvoke(action);
}

void EndCheck(State outcome) {
    // The lock is needed although the state is atomic: a thread that has just seen Checking
    // finishes its push first, and its action is then still published.
    const std::lock_guard lock(queueMutex);
    state = outcome;
}

// Nothing joins the queues once the check has ended.
void PublishOnFinishInitEvents() {
    // Each queue is moved out before its actions run, so it is left empty. SafeInvoke looks at the
    // state for each action, so after a failed check they are discarded here.
    for (auto* queue : {&SetUserPropertyAfterInit, &OnFinishInitialize})
        for (const Action& action : std::exchange(*queue, {})) RunGuarded([&] { SafeInvoke(action); });
}

void InitAnalyticsCollectionEnabled() {
    // Where this consent is not needed, the SDK's collection switch is left as it is.
    if (!Platform::IsNeedTargetingAdsAgree()) return;
    AppServices::Get().SetAnalyticsCollectionEnabled(Platform::IsTOSAgreed());
    Platform::OnChangeConsentAgree.Add("AppServicesInitializer.OnChangeConsentAgree", [](auto, bool isAgreed) {
        // The consent may change after the release, when the SDK must no longer be called.
        SafeInvoke([isAgreed] { AppServices::Get().SetAnalyticsCollectionEnabled(isAgreed); });
    });
}

void OnSuccessInitialize() {
    Debugger::Log("AppServicesInitializer.OnSuccessInitialize");
    AppServices::Get().CreateDefaultApp();
    InitAnalyticsCollectionEnabled();
    if (Platform::AutoPushPermission && RegisterMessagingTokenReceive()) SendDeviceTokenDaily();
    // Opens the gate after the default app exists and the collection switch is set; any earlier,
    // other threads could log before the consent was applied.
    EndCheck(State::Usable);
    // Set ahead of the queued properties and events.
    AppServices::Get().SetUserId(Profile::VID());
    PublishOnFinishInitEvents();
    Debugger::Log("AppServicesInitializer.OnSuccessInitialize END");
}

void OnFailInitialize() {
    Debugger::Log("AppServicesInitializer.OnFailInitialize");
    // Must come before the publishing, since a state of Checking would let new actions into the
    // queues.
    EndCheck(State::Unusable);
    PublishOnFinishInitEvents();
    SendDeviceTokenDaily();
    Debugger::Log("AppServicesInitializer.OnFailInitialize END");
}

// Any status but Available counts as a failure; an Error also has its text logged.
void OnChecked(const AppServices::Check& check) {
    if (check.status == AppServices::Check::Status::Available) return OnSuccessInitialize();
    if (check.status == AppServices::Check::Status::Error) Debugger::Log(check.error);
    OnFailInitialize();
}

void DelayInit() {
    // Apple builds go ahead without the dependency check, Google and Amazon builds run it, and any
    // other store counts as a failure.
    if (ApplicationUtil::IsAppleStore()) return OnSuccessInitialize();
    if (!ApplicationUtil::IsGoogleStore() && !ApplicationUtil::IsAmazonStore()) return OnFailInitialize();
    try {
        AppServices::Get().CheckAndFixDependencies(OnChecked);
    } catch (const std::exception& failure) {
        // An exception is treated as a failed check. Without this the state would stay at
        // Checking, the queues would keep growing, and routines that wait for FinishedCheck would
        // never go on.
        OnChecked({AppServices::Check::Status::Error, failure.what()});
    }
}

}  // namespace

void BeforeSceneLoad() {
    Platform::InitBAAS.Subscribe(Owner::App(), [] { TaskManager::DoNextFrame(DelayInit, kFramesBeforeCheck); });
    Platform::OnShowPushPermission.Subscribe(Owner::App(), RegisterMessagingTokenReceive);
}

void Release() {
    if (!CheckAndFixed()) return;
    // Closed before the app is disposed of, so that calls arriving from now on are dropped.
    state = State::Unusable;
    device::PushMessaging::Get().SetTokenListener({});
    AppServices::Get().DisposeDefaultApp();
}

bool FinishedCheck() { return state != State::Checking; }
bool CheckAndFixed() { return state == State::Usable; }

void InvokeWithInitSafety(Action action) { InvokeOrQueue(OnFinishInitialize, std::move(action)); }

// Key and value are copied into the action, which may run long after the call.
void SetUserPropertyWithInitSafety(const std::string& key, const std::string& value) {
    InvokeOrQueue(SetUserPropertyAfterInit, [key, value] {
        Debugger::Log("AppServicesInitializer.SetUserProperty {} : {}", key, value);
        AppServices::Get().SetUserProperty(key, value);
    });
}

void SafeInvoke(const Action& action) {
    if (CheckAndFixed()) CallIfSet(action);
}

}  // namespace AppServicesInitializer
