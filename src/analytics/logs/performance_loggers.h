#pragma once

#include "analytics/logs/chance_clock.h"
#include "engine/tasks/task.h"

// Frames a second from its making on.
class FrameRateMeter {
public:
    FrameRateMeter() { clock.WorkOn(); }

    std::string Elapsed() const { return clock.CalcTime(); }
    std::string FramesPerSecond() const;

private:
    ChanceClock clock;
    int startFrameCount = Time::FrameCount();
};

// The time and the frame rate of one movement between screens.
class PerformanceInfoLogger {
public:
    // Start-up hook, after the first scene: numbers this start within its day.
    static void Initialize();

    // Enters at once.
    explicit PerformanceInfoLogger(std::string where);

    void Enter();
    void Leave();

private:
    enum class State { NONE, ENTERED, LEAVED };

    void Send(const std::string& timing, const std::string& elapsed, const std::string& framesPerSecond) const;

    static inline int movementOrder = 0;
    std::string where;
    FrameRateMeter meter;
    State state = State::NONE;
};

// The frame rate of play, every ten seconds until it is finished or destroyed.
class PerformanceInfoPlayLogger {
public:
    enum class FinishReason { EXIT = -1, NONE = 0, CLEAR = 1 };
    static constexpr int LOGGING_SECONDS = 10;

    PerformanceInfoPlayLogger();
    PerformanceInfoPlayLogger(const PerformanceInfoPlayLogger&) = delete;

    void AddMoveCount(int count) { moveCount += count; }
    // The window in progress is not reported.
    void Finish(FinishReason reason);

private:
    Routine ReportWindows(int order);

    int moveCount = 0;
    FinishReason finishReason = FinishReason::NONE;
    Scope loop;
};
