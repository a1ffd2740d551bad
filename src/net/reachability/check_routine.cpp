/*
 * Runs a probe loop from construction until the object goes: while the device is online it counts
 * down an interval, awaits the derived class's Check and turns the outcome into a verdict. A
 * success or a lost connection decides the verdict at once, while failed probes must first add up.
 */
#include "net/reachability/check_routine.h"

#include "engine/loop/application.h"
#include "engine/time/clock.h"
#include "net/web/web_request_helper.h"

namespace VantorModule::Network {
namespace {

constexpr float kProbeTimeout = 15;

bool IsDeviceOnline() { return Application::NetworkReachability() != Application::Reachability::None; }

}  // namespace

CheckRoutine::CheckRoutine(Schedule schedule, int key, Callback callback)
    : schedule(schedule), callback(std::move(callback)), key(key) {
    StartRoutine(loop, UpdateLoop());
}

Routine CheckRoutine::UpdateLoop() {
    while (true) {
        // Waiting first lets the derived constructor finish before the virtual Check can run, and
        // gives the offline branch a frame between its rounds.
        co_await NextFrame{};
        if (!IsDeviceOnline()) {
            OnOffline();
            continue;
        }
        intervalAcc -= Time::UnscaledDelta();
        if (intervalAcc > 0) continue;
        const bool isSuccess = co_await Check();
        OnProbed(isSuccess);
    }
}

void CheckRoutine::OnOffline() {
    // Only the change to offline clears the wait, so that a probe follows as soon as the device is
    // back.
    if (status != Status::NotReachable) intervalAcc = 0;
    Report(Status::NotReachable);
}

void CheckRoutine::OnProbed(bool isSuccess) {
    currTryCount = isSuccess ? 0 : currTryCount + 1;
    intervalAcc = isSuccess ? schedule.reachableInterval : schedule.tryInterval;
    if (isSuccess)
        Report(Status::Reachable);
    else if (currTryCount >= schedule.maxTryCount)
        Report(Status::NotReachable);
}

void CheckRoutine::Report(Status verdict) {
    if (std::exchange(status, verdict) == verdict) return;
    // Through a copy, and as the last thing: the callback may destroy this routine.
    RunGuarded([verdict, report = callback] { CallIfSet(report, verdict == Status::Reachable); });
}

Task<bool> HeadCheckRoutine::Check() {
    const auto response = co_await WebRequestHelper::Head(url, kProbeTimeout);
    co_return !response.error.isNetworkError;
}

Task<bool> PingCheckRoutine::Check() {
    const int milliseconds = co_await WebRequestHelper::CheckPing(hostName, kProbeTimeout);
    co_return milliseconds != -1;
}

Task<bool> EngineDefaultCheckRoutine::Check() { co_return IsDeviceOnline(); }

}  // namespace VantorModule::Network
