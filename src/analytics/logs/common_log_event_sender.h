#pragma once

#include "engine/base/handle.h"

// A logger that wants to know when the game is paused and resumed.
class ICommonLogger : public Tracked {
public:
    virtual ~ICommonLogger() = default;
    virtual void OnPauseChanged(bool isPaused) = 0;
};

// Passes pause and resume on to the loggers, in the order of registering. One that is destroyed hears no more.
namespace CommonLogEventSender {

// These do nothing after the quit. A logger registered twice hears everything twice.
void Register(ICommonLogger& logger);
void Unregister(ICommonLogger& logger);

void SendOnApplicationPause(bool isPaused);
void SendOnApplicationQuit();

}  // namespace CommonLogEventSender
