/*
 * Links the application's pause events to the registered loggers through one listener, which is
 * added when a logger registers or unregisters. The quit removes it for good and is not passed on
 * to the loggers.
 */
#include "analytics/logs/common_log_event_sender.h"

#include "platform/application_events.h"
#include "platform/diagnostics/debugger.h"
#include "platform/util/singleton.h"

namespace CommonLogEventSender {
namespace {

class CommonLoggerManager final : public IApplicationEventListener {
public:
    void OnPauseChanged(bool paused) override {
        Debugger::Log(BoolText(paused));
        SendOnApplicationPause(paused);
    }
    void OnQuit() override { SendOnApplicationQuit(); }
};

// Handles do not own the loggers; that of a destroyed one tests false and is erased at the next
// Register.
std::vector<Handle<ICommonLogger>> chanceLoggers;
bool isQuit = false;

bool CheckCommonLoggerManager() {
    // Adding the listener after the quit would undo its removal.
    if (!isQuit) ApplicationEventHelper::AddListener(Singleton<CommonLoggerManager>::Instance());
    return !isQuit;
}

}  // namespace

void Register(ICommonLogger& logger) {
    if (!CheckCommonLoggerManager()) return;
    std::erase_if(chanceLoggers, [](const auto& entry) { return !entry; });
    chanceLoggers.emplace_back(logger);
}

void Unregister(ICommonLogger& logger) {
    if (!CheckCommonLoggerManager()) return;
    // Finds the first match only, so a logger registered twice stays registered once.
    const auto found = std::ranges::find(chanceLoggers, &logger, &Handle<ICommonLogger>::Get);
    if (found != chanceLoggers.end()) chanceLoggers.erase(found);
}

void SendOnApplicationPause(bool isPaused) {
    // Walks a copy, because a logger may register or unregister during the call and so change the
    // vector.
    for (const auto snapshot = chanceLoggers; const auto& logger : snapshot)
        if (logger) logger->OnPauseChanged(isPaused);
}

void SendOnApplicationQuit() {
    if (!std::exchange(isQuit, true))
        ApplicationEventHelper::RemoveListener(Singleton<CommonLoggerManager>::Instance());
}

}  // namespace CommonLogEventSender
