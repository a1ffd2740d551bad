#include "platform/tasks/async_utility.h"

#include "engine/tasks/waits.h"
#include "engine/time/clock.h"
#include "platform/diagnostics/debugger.h"
#include "platform/util/safe_convert_util.h"

Progress ProgressOfStep(Progress whole, int index, int count) {
    return [=](float part) { CallIfSet(whole, (index + part) / count); };
}

namespace AsyncUtility {
namespace {

std::string Shown(const Stopwatch& watch) { return SafeConvertUtil::TimeSpanToString(watch.Elapsed()); }

}  // namespace

Task<> RunActions(std::string logName, int count, std::function<Task<>(int)> callback, float longTaskTime) {
    Stopwatch total = Stopwatch::Started(), frame = Stopwatch::Started();
    for (int i = 0; i < count; ++i) {
        if (frame.Elapsed().count() > longTaskTime) {
            Debugger::Verbose("RunActions: {0}: {1}: overtime: {2}", logName, i, Shown(frame));
            total.Stop();
            co_await NextFrame{};
            total.Start();
            frame.Restart();
        }
        Debugger::Verbose("RunActions: {0}: START {1}", logName, i);
        const Stopwatch step = Stopwatch::Started();
        co_await callback(i);
        Debugger::Verbose("RunActions: {0}: END {1}: Elapsed: {2}, Total: {3}", logName, i, Shown(step), Shown(total));
    }
    Debugger::Verbose("RunActions: {0}: END ALL : {1}", logName, Shown(total));
}

Task<> AsTask(Action action) {
    action();
    co_return;
}

}  // namespace AsyncUtility
