#pragma once

#include <cstdint>
#include <string>

#include "engine/tasks/task.h"

namespace VantorModule::Network {

// Probes a service now and then, from the frame after its creation on, and reports each change of its verdict.
class CheckRoutine {
public:
    enum class Status { None, Reachable, NotReachable };
    using Callback = std::function<void(bool isReachable)>;

    struct Schedule {
        // Failures in a row that make the verdict "unreachable".
        uint8_t maxTryCount;
        // Seconds until the next probe, after a failure and after a success.
        float tryInterval;
        float reachableInterval;
    };

    CheckRoutine(Schedule schedule, int key, Callback callback);
    CheckRoutine(const CheckRoutine&) = delete;
    virtual ~CheckRoutine() = default;

    int Key() const { return key; }
    // Also ends a probe under way, without a callback. So does destroying the routine, even from its own callback.
    void StopUpdateLoop() { loop.Renew(); }

protected:
    virtual Task<bool> Check() = 0;

private:
    Routine UpdateLoop();
    void OnOffline();
    void OnProbed(bool isSuccess);
    void Report(Status verdict);

    Schedule schedule;
    int currTryCount = 0;
    float intervalAcc = 0;
    Callback callback;
    int key;
    Status status = Status::None;
    Scope loop;
};

// Any answer to a HEAD counts, also an error status.
class HeadCheckRoutine final : public CheckRoutine {
public:
    HeadCheckRoutine(Schedule schedule, int key, Callback callback, std::string url)
        : CheckRoutine(schedule, key, std::move(callback)), url(std::move(url)) {}

private:
    Task<bool> Check() override;

    std::string url;
};

class PingCheckRoutine final : public CheckRoutine {
public:
    PingCheckRoutine(Schedule schedule, int key, Callback callback, std::string hostName)
        : CheckRoutine(schedule, key, std::move(callback)), hostName(std::move(hostName)) {}

private:
    Task<bool> Check() override;

    std::string hostName;
};

// Takes the device's word for it.
class EngineDefaultCheckRoutine final : public CheckRoutine {
public:
    using CheckRoutine::CheckRoutine;

private:
    Task<bool> Check() override;
};

}  // namespace VantorModule::Network
