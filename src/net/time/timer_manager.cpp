/*
 * Keeps one time span per kind of timer in the data source and tells listeners when it is set,
 * runs or has ended. Initialize starts a loop whose ticks read the spans anew from the source.
 * AddListener and RemoveListener only queue their changes for Tick, while Set announces TimerAdded
 * at once.
 */
#include "net/time/timer_manager.h"

#include "net/time/server_time.h"
#include "platform/diagnostics/debugger.h"
#include "platform/util/singleton.h"

namespace VantorModule::TimeUtility {
namespace {

constexpr float kTickSeconds = 0.333f;

DateTime Now() { return ServerTime::Instance().GetServerTime(false); }

void Notify(const TimerManager::Callback& callback, TimerSpan span) {
    RunGuarded([&] { CallIfSet(callback, span.startTime, span.endTime); });
}

}  // namespace

TimerManager& TimerManager::Instance() { return Singleton<TimerManager>::Instance(); }

void TimerManager::Initialize(std::shared_ptr<ITimerDataSource> source) {
    dataSource = std::move(source);
    loop.Renew();
    if (IsInitialized()) StartRoutine(loop, UpdateLoop());
}

int TimerManager::AddListener(const TimerType& type, TimerEventType eventType, Callback callback) {
    // The queue keeps the lists unchanged while Tick or Set walks through them, so a callback may
    // add listeners. Keys count up across all kinds, starting at 1.
    willAddListeners.push_back({int(type), {++listenerKey, eventType, std::move(callback)}});
    return listenerKey;
}

void TimerManager::RemoveListener(const TimerType& type, int key) { willRemoveListeners.emplace_back(int(type), key); }

bool TimerManager::IsRunning(const TimerType& type) {
    const auto stored = Stored(int(type));
    const bool isRunning = stored && stored->Contains(Now());
    if (stored && !isRunning) RemoveTimer(type);
    return isRunning;
}

DateTime TimerManager::GetEndTime(const TimerType& type) { return Stored(int(type)).value_or(TimerSpan{}).endTime; }

void TimerManager::AddTimerSecond(const TimerType& type, double seconds) {
    const DateTime now = Now();
    const auto stored = Stored(int(type));
    // A running timer keeps its start and moves its end; otherwise both begin at now. Adding 60
    // seconds to 10:00-10:05 gives 10:00-10:06 while it runs, but at 10:07 it gives 10:07-10:08.
    const TimerSpan base = stored && stored->Contains(now) ? *stored : TimerSpan{now, now};
    Set(int(type), {base.startTime, base.endTime.AddSeconds(seconds)});
}

void TimerManager::AddTimer(const TimerType& type, DateTime endTime) {
    const auto stored = Stored(int(type));
    if (stored && endTime == stored->endTime) return;
    if (stored && endTime < stored->endTime) {
        constexpr char kPattern[] = "yyyy-MM-dd HH:mm:ss";
        Console::Warning(fmt::format("AddTimer {} savedTime({}) is longer than passedTime({})", type.ToString(),
                                     stored->endTime.Format(kPattern), endTime.Format(kPattern)));
    }
    Set(int(type), {stored ? stored->startTime : Now(), endTime});
}

void TimerManager::RemoveTimer(const TimerType& type) {
    if (IsInitialized()) dataSource->ClearTimer(int(type));
}

Routine TimerManager::UpdateLoop() {
    while (true) {
        RunGuarded([this] { Tick(); });
        co_await Delay(kTickSeconds);
    }
}

void TimerManager::Tick() {
    // Removals go first, so a removed listener hears nothing in this tick. The waiting ones are
    // searched too, or one added and removed between two ticks would still join below.
    for (const auto& [kind, key] : std::exchange(willRemoveListeners, {})) {
        std::erase_if(listenersDict[kind], [&key = key](const TimerListener& listener) { return listener.key == key; });
        std::erase_if(willAddListeners, [&kind = kind, &key = key](const auto& added) {
            return added.first == kind && added.second.key == key;
        });
    }

    const DateTime now = Now();
    // Callbacks may set timers here: Set can add a kind to the map, which leaves a std::map's
    // iterators valid, and it does not change a list's length.
    for (auto& [kind, listeners] : listenersDict) {
        const auto span = Stored(kind);
        if (!span) continue;
        for (TimerListener& listener : listeners) {
            if (listener.eventType == TimerEventType::TimerRunning && span->Contains(now))
                Notify(listener.callback, *span);
            // The flag goes up before the callback, so a callback that sets its timer anew lowers
            // it again and can hear the next end.
            if (listener.eventType == TimerEventType::TimerEnd && span->endTime < now &&
                !std::exchange(listener.isEventInvoked, true))
                Notify(listener.callback, *span);
        }
    }

    for (auto& [kind, listener] : std::exchange(willAddListeners, {}))
        listenersDict[kind].push_back(std::move(listener));
}

void TimerManager::Set(int kind, TimerSpan span) {
    if (!dataSource) return;
    // Listeners hear before the span is saved, so GetEndTime inside the callback still gives the
    // former end. Lowering the flag lets TimerEnd fire for the new span.
    for (TimerListener& listener : listenersDict[kind]) {
        if (listener.eventType == TimerEventType::TimerAdded) Notify(listener.callback, span);
        listener.isEventInvoked = false;
    }
    dataSource->SaveTimer(kind, span.startTime, span.endTime);
}

bool TimerManager::IsInitialized() const {
    return Debugger::Assert(dataSource != nullptr, "TimerManager dataSource is null");
}

std::optional<TimerSpan> TimerManager::Stored(int kind) const {
    return IsInitialized() ? dataSource->GetTimer(kind) : std::nullopt;
}

}  // namespace VantorModule::TimeUtility
