#pragma once

#include <map>

#include "analytics/event_log/fastlog_data_builder.h"
#include "analytics/event_log/log_queue.h"
#include "engine/io/http.h"

struct UploadPace {
    // Milliseconds between two passes over the queue.
    int Interval = 1000;
    // The most uploads in flight.
    int RequestCountAtOnce = 10;
};

// Uploads the queue's rows, one GET each, while the device is online and the server's time is known. A row leaves
// the queue when it is delivered, when the server has refused it six times, or when it is three days old at the
// dispatcher's start. While the server cannot be reached or fails, rows wait for it and the passes grow further apart.
class FastlogDispatcher final : public Tracked {
public:
    // With an empty url it only keeps the queue from growing. What it is given must outlast it.
    FastlogDispatcher(std::string url, LogQueue& queue, const FastlogDataBuilder& dataBuilder, const UploadPace& pace);
    ~FastlogDispatcher();

    // Outside the passes, and without touching the queue.
    void SendLogImmediately(LogSchema row);

private:
    enum class Outcome { Delivered, Refused, Unanswered };

    Routine Start();
    void ClearExpiredData();
    void MakeStateFresh();
    void RequestLogs();
    void SendAndDeleteLog(LogSchema row);
    void Settle(LogSchema row, Outcome outcome);
    void HoldPassesBack();
    void SendLogInternal(const TextMap& fields, std::function<void(Outcome)> done);
    void WantsToQuit();

    const std::string url;
    LogQueue& queue;
    const FastlogDataBuilder& dataBuilder;
    const UploadPace& pace;
    std::map<int, Http::Transfer> requestSet;
    int lastRequestId = 0;
    // Game time before which no pass starts, and how long the last hold was; 0 while the server answers.
    double holdUntil = 0;
    float holdSeconds = 0;
};
