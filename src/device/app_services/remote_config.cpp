/*
 * Imitates the fetch, activate and read cycle of the remote configuration. Fetch records how it
 * ended in lastFetch, Activate looks at that status, and GetString consults the scripted server
 * values only after a successful activation. Until then the defaults answer.
 */
#include "device/app_services/remote_config.h"

#include <fmt/format.h>

#include "device/base/answers.h"
#include "device/base/journal.h"
#include "device/base/script.h"
#include "engine/time/clock.h"

namespace device {
namespace {

class DesktopRemoteConfig final : public RemoteConfig {
public:
    void SetDefaults(const std::map<std::string, std::string>& given, Action done) override {
        for (const auto& [key, value] : given) {
            Journal::Record("remoteConfig.setDefault", {key, value});
            // A key given again takes the new value, and keys missing from this call keep theirs.
            defaults[key] = value;
        }
        AnswerLater(std::move(done));
    }

    void Fetch(TimeSpan cacheExpiry, std::function<void(FetchEnd)> done) override {
        Journal::Record("remoteConfig.fetch", {fmt::to_string(cacheExpiry.count())});
        // The outcome is asked for when the answer is due, so until then Info still describes the
        // fetch before.
        AnswerLater([this, done] { CallIfSet(done, EndFetch(Script::Outcome("remoteConfig.fetch", "success"))); });
    }

    LastFetch Info() override { return lastFetch; }

    void Activate(Action done) override {
        Journal::Record("remoteConfig.activate");
        // Activation is never taken back: after one success, a failed fetch followed by another
        // Activate leaves the values readable.
        isActivated |= lastFetch.status == FetchStatus::Success;
        AnswerLater(std::move(done));
    }

    std::string GetString(const std::string& key) override {
        // An unknown key is added to the defaults with an empty text by the lookup, which is what
        // the caller then gets.
        return isActivated ? Script::Outcome("remoteConfig.value." + key, defaults[key]) : defaults[key];
    }

private:
    FetchEnd EndFetch(const std::string& outcome) {
        // This stands for "pending" and "canceled" too, which both leave the status at Pending.
        lastFetch = {.status = outcome == "success" ? FetchStatus::Success : FetchStatus::Pending,
                     .fetchTime = Clock::UtcNow()};
        if (outcome == "success" || outcome == "pending") return FetchEnd::Completed;
        if (outcome == "canceled") return FetchEnd::Canceled;
        // Replaces the whole record, so fetchTime returns to its default. A failure at 12:00 sets
        // throttledEndTime to 13:00, for "error" as well as for "throttled".
        lastFetch = {FetchStatus::Failure, outcome == "throttled" ? FailureReason::Throttled : FailureReason::Error,
                     Clock::UtcNow() + std::chrono::hours(1)};
        return FetchEnd::Faulted;
    }

    std::map<std::string, std::string> defaults;
    LastFetch lastFetch;
    bool isActivated = false;
};

}  // namespace

RemoteConfig& RemoteConfig::Get() {
    static DesktopRemoteConfig config;
    return config;
}

}  // namespace device
