#pragma once

#include <map>

#include "engine/tasks/task.h"
#include "engine/time/date_time.h"
#include "modules/utility/enum_alt.h"

namespace VantorModule::TimeUtility {

// A kind of timer. The application makes its own.
class TimerType : public EnumAlt<TimerType> {
public:
    TimerType(int val, const char* name) : EnumAlt(val, name) {}
};

enum class TimerEventType { TimerAdded, TimerRunning, TimerEnd };

struct TimerSpan {
    bool Contains(DateTime time) const { return startTime <= time && time <= endTime; }

    DateTime startTime, endTime;
};

// Where the application keeps the timers, by the value of their kind.
class ITimerDataSource {
public:
    virtual ~ITimerDataSource() = default;

    virtual std::optional<TimerSpan> GetTimer(int key) = 0;
    virtual void SaveTimer(int key, DateTime startTime, DateTime endTime) = 0;
    virtual void ClearTimer(int key) = 0;
};

// Countdowns on the server clock, one of each kind. Before Initialize there are none, and setting one is only logged.
class TimerManager {
public:
    using Callback = std::function<void(DateTime start, DateTime end)>;

    static TimerManager& Instance();

    void Initialize(std::shared_ptr<ITimerDataSource> dataSource);

    // Both take effect at the next tick, three times a second. A TimerEnd listener hears each end once.
    int AddListener(const TimerType& type, TimerEventType eventType, Callback callback);
    void RemoveListener(const TimerType& type, int key);

    // Also forgets a timer that is not running.
    bool IsRunning(const TimerType& type);
    DateTime GetEndTime(const TimerType& type);

    // These two extend a running timer, and start any other anew.
    void AddTimer(const TimerType& type, double min) { AddTimerSecond(type, min * 60); }
    void AddTimerSecond(const TimerType& type, double seconds);
    void AddTimer(const TimerType& type, DateTime endTime);
    void RemoveTimer(const TimerType& type);

private:
    struct TimerListener {
        int key;
        TimerEventType eventType;
        Callback callback;
        bool isEventInvoked = false;
    };

    Routine UpdateLoop();
    void Tick();
    void Set(int kind, TimerSpan span);
    bool IsInitialized() const;
    std::optional<TimerSpan> Stored(int kind) const;

    std::shared_ptr<ITimerDataSource> dataSource;
    std::map<int, std::vector<TimerListener>> listenersDict;
    int listenerKey = 0;
    std::vector<std::pair<int, TimerListener>> willAddListeners;
    std::vector<std::pair<int, int>> willRemoveListeners;
    Scope loop;
};

}  // namespace VantorModule::TimeUtility
