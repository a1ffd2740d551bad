/*
 * Offers the consent steps to the game both with callbacks and as awaitable tasks, and leaves the
 * work to KSConsentBehaviour. BeginAllAsync awaits the three steps in turn, so each starts only
 * when the one before it has finished.
 */
#include "ads/consent/ks_consent_helper.h"

#include "ads/consent/consent_behaviour.h"
#include "engine/tasks/waits.h"
#include "platform/tasks/task_manager.h"

namespace KSConsentHelper {
namespace {

// Ends only when the step calls its Action, so a step that dropped it would hold up whatever
// awaits this task.
Task<> UntilFinished(void (*step)(Action)) {
    const Promise<bool> finished;
    step([finished] { finished.Resolve(true); });
    co_await finished.Result();
}

}  // namespace

void Begin(Action callback) { KSConsentBehaviour::Instance().Begin(std::move(callback)); }

void BeginATT(Action callback) { KSConsentBehaviour::Instance().BeginATT(std::move(callback)); }

void ShowOptOutAdsSetting(Action callback) {
    // Nobody awaits the task here, so the TaskManager runs it.
    TaskManager::StartRoutine(KSConsentBehaviour::Instance().ShowOptOutAdsSetting(std::move(callback)));
}

Task<> BeginAsync() { return UntilFinished(Begin); }
Task<> BeginCmpAsync() { return KSConsentBehaviour::BeginCmp(); }
Task<> BeginATTAsync() { return UntilFinished(BeginATT); }
Task<> ShowOptOutAdsSettingAsync() { return UntilFinished(ShowOptOutAdsSetting); }

Task<> BeginAllAsync() {
    co_await BeginAsync();
    co_await BeginCmpAsync();
    co_await BeginATTAsync();
}

}  // namespace KSConsentHelper
