#include "analytics/event_log/fastlog_dispatcher.h"

#include "analytics/core/analytics_utils.h"
#include "engine/loop/application.h"
#include "engine/tasks/waits.h"
#include "engine/time/clock.h"
#include "platform/diagnostics/debugger.h"

namespace {

constexpr float kRequestSeconds = 3;
constexpr int kMaxRetries = 5;
constexpr std::chrono::days kLongestWait(3);
// The holds after failures that the server is not to blame for: doubled each time, up to a few minutes.
constexpr float kFirstHoldSeconds = 2;
constexpr float kLongestHoldSeconds = 256;

}  // namespace

FastlogDispatcher::FastlogDispatcher(std::string url, LogQueue& queue, const FastlogDataBuilder& dataBuilder,
                                     const UploadPace& pace)
    : url(std::move(url)), queue(queue), dataBuilder(dataBuilder), pace(pace) {
    Application::quitting.Subscribe(*this, [this] { WantsToQuit(); });
    StartRoutine(*this, Start());
}

FastlogDispatcher::~FastlogDispatcher() {
    Debugger::Warning("AnalyticsSkellanSender.FastlogDispatcher:: Stopped due to cancellation : its sender is gone");
}

Routine FastlogDispatcher::Start() {
    co_await Until(FastlogDataBuilder::HasFinishedInit);
    Debugger::Log("AnalyticsSkellanSender.Condition:: True True");
    RunGuarded([this] {
        ClearExpiredData();
        MakeStateFresh();
    });
    while (!url.empty()) {
        co_await Delay(static_cast<float>(std::max(pace.Interval, 0)) / 1000);
        co_await Until([this] { return Time::Now() >= holdUntil; });
        co_await Until([this] { return dataBuilder.IsValidServerTime(); });
        // A pass that the disk fails is not the last one.
        if (Application::NetworkReachability() != Application::Reachability::None)
            RunGuarded([this] { RequestLogs(); });
    }
}

void FastlogDispatcher::ClearExpiredData() {
    if (const int count = queue.DeleteOlderThan(Clock::UtcNow() - kLongestWait))
        Debugger::Log("AnalyticsSkellanSender.ClearExpiredData:: Deleted Log Count {}", count);
}

void FastlogDispatcher::MakeStateFresh() {
    if (const int count = queue.ResetInterrupted())
        Debugger::Log("AnalyticsSkellanSender.MakeStateFresh:: {} logs was refreshing", count);
}

void FastlogDispatcher::RequestLogs() {
    const int room = pace.RequestCountAtOnce - static_cast<int>(requestSet.size());
    for (LogSchema& row : queue.Waiting(room)) SendAndDeleteLog(std::move(row));
}

void FastlogDispatcher::SendAndDeleteLog(LogSchema row) {
    FastlogDataBuilder::DateByServerClock(row);
    row.State = LogState::SENDING;
    queue.Save(row);
    SendLogInternal(row.Log, [this, row](Outcome outcome) { Settle(row, outcome); });
}

// Only a refusal counts against the row: an outage of any length would otherwise empty the queue.
void FastlogDispatcher::Settle(LogSchema row, Outcome outcome) {
    if (outcome == Outcome::Unanswered)
        HoldPassesBack();
    else
        holdSeconds = 0;
    if (outcome == Outcome::Delivered || (outcome == Outcome::Refused && row.TryCount >= kMaxRetries))
        return queue.Delete(row.LogSchemaId);
    row.State = LogState::FAILURE;
    if (outcome == Outcome::Refused) ++row.TryCount;
    queue.Save(row);
}

// The uploads of one pass fail together; only the first of them, which comes after the last hold, starts a new one.
void FastlogDispatcher::HoldPassesBack() {
    if (Time::Now() < holdUntil) return;
    holdSeconds = holdSeconds == 0 ? kFirstHoldSeconds : std::min(holdSeconds * 2, kLongestHoldSeconds);
    holdUntil = Time::Now() + holdSeconds;
    Debugger::Log("AnalyticsSkellanSender.FastlogDispatcher:: The server does not answer; next pass in {} s",
                  holdSeconds);
}

void FastlogDispatcher::SendLogImmediately(LogSchema row) {
    if (url.empty()) return;
    FastlogDataBuilder::DateByServerClock(row);
    SendLogInternal(row.Log, {});
}

void FastlogDispatcher::SendLogInternal(const TextMap& fields, std::function<void(Outcome)> done) {
    const std::string address = AnalyticsUtils::AddDict2Uri(url, fields);
    Debugger::Log("AnalyticsSkellanSender.SendLog::url: {}", address);

    const int id = ++lastRequestId;
    const auto onDone = [this, id, address, done](const Http::Response& response) {
        // One that was given up at the quit leaves its row for the next run.
        if (requestSet.erase(id) == 0) return;
        Debugger::Log("AnalyticsSkellanSender.SendLog:: {}: {}, err:{}, code:{}",
                      response.IsSuccess() ? "Complete url" : "Complete with error code response", address,
                      response.error, response.status);
        const bool isUnanswered = response.IsNetworkError() || response.status >= 500;
        CallIfSet(done, response.IsSuccess() ? Outcome::Delivered
                        : isUnanswered       ? Outcome::Unanswered
                                             : Outcome::Refused);
    };
    requestSet[id] = Http::Send({.url = address, .timeoutSeconds = kRequestSeconds}, WhileAlive(*this, onDone));
}

void FastlogDispatcher::WantsToQuit() {
    if (requestSet.empty()) return;
    Debugger::Log("-------- AnalyticsSkellanSender :: WantsToQuit");
    for (auto& [id, transfer] : requestSet) transfer.Abort();
    Debugger::Log("AnalyticsSkellanSender Abort count: {}", requestSet.size());
    requestSet.clear();
}
