/*
 * Sends two kinds of row under one event name: movements between screens and the frame rate of
 * play. The first field, "movement" or "performance", tells the two layouts apart. Initialize has
 * to advance the connection order before a movement is sent, since Send only reads it, while each
 * play logger draws its own number when it is made.
 */
#include "analytics/logs/performance_loggers.h"

#include "analytics/logs/daily_order.h"
#include "analytics/logs/log_helper.h"
#include "analytics/logs/marrowby_stage.h"
#include "engine/tasks/waits.h"

namespace {

using CommonLog::Constants::PerformanceInfoEventName;
using std::to_string;

constexpr DailyOrder kConnectionOrder = {"PERFORMANCE_INFO_LOGGER_CONNECTION_ORDER",
                                         "PERFORMANCE_INFO_LOGGER_CONNECTION_ORDER_DATE"};
constexpr DailyOrder kPlayOrder = {"PERFORMANCE_INFO_PLAY_LOGGER_ORDER", "PERFORMANCE_INFO_PLAY_LOGGER_ORDER_DATE"};

}  // namespace

// Averages over the meter's whole life: 600 frames in 10 seconds give 60.
std::string FrameRateMeter::FramesPerSecond() const {
    return TwoLocalDecimals((Time::FrameCount() - startFrameCount) / clock.GetSeconds());
}

void PerformanceInfoLogger::Initialize() { kConnectionOrder.Next(); }

PerformanceInfoLogger::PerformanceInfoLogger(std::string where) : where(std::move(where)) { Enter(); }

void PerformanceInfoLogger::Enter() {
    // A second Enter without a Leave between is dropped, so it neither counts nor restarts the
    // meter.
    if (std::exchange(state, State::ENTERED) == State::ENTERED) return;
    ++movementOrder;
    Send("Enter", "", "");
    // Restarted after the send, so the cost of logging stays outside the measurement.
    meter = {};
}

void PerformanceInfoLogger::Leave() {
    if (std::exchange(state, State::LEAVED) != State::LEAVED) Send("Leave", meter.Elapsed(), meter.FramesPerSecond());
}

void PerformanceInfoLogger::Send(const std::string& timing, const std::string& elapsed,
                                 const std::string& framesPerSecond) const {
    LogHelper::Log(PerformanceInfoEventName, {"movement", to_string(kConnectionOrder.Current()),
                                              to_string(movementOrder), timing, where, elapsed, framesPerSecond});
}

PerformanceInfoPlayLogger::PerformanceInfoPlayLogger() { StartRoutine(loop, ReportWindows(kPlayOrder.Next())); }

void PerformanceInfoPlayLogger::Finish(FinishReason reason) {
    finishReason = reason;
    loop.Renew();
}

Routine PerformanceInfoPlayLogger::ReportWindows(int order) {
    for (int window = 1;; ++window) {
        // A new meter each round makes the rate that of one window, while the move count runs on
        // from the start; the third report carries 30 seconds.
        const FrameRateMeter meter;
        co_await Delay(LOGGING_SECONDS);
        LogHelper::Log(PerformanceInfoEventName, {"performance", to_string(order), to_string(window * LOGGING_SECONDS),
                                                  MarrowbyStage::StageName(), to_string(moveCount),
                                                  meter.FramesPerSecond(), to_string(static_cast<int>(finishReason))});
    }
}
